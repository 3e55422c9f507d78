// Marks a point where a visitor sits on a ride; its own mesh is only an authoring aid and is hidden.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class Seat : public Component {
 public:
  void Start() override;
};

}  // namespace cretacea
