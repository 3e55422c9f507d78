// Removes the placeholder mesh renderer of its object when the object is made.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class DestroyMeshOnStart final : public Component {
 public:
  void Awake() override;
};

}  // namespace cretacea
