// Turns an object once, before the first frame, to look at the park camera.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class LookAtCamera : public Component {
 public:
  void Start() override;
};

}  // namespace cretacea
