// Spins an object about the vertical axis at 100 degrees per second.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace cretacea {

class Rotate : public Component {
 public:
  Vec3 angle{0.f};

  void Start() override;
  void Update() override;
};

}  // namespace cretacea
