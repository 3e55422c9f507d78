// Keeps an object's world orientation at the local one it had at creation, whatever its parent does.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace cretacea {

class Transform;

class FixedPosition : public Component {
 public:
  Quat _quaternion = Math::Identity();
  Transform* _transform = nullptr;  // its own transform

  void Awake() override;
  void Update() override;
};

}  // namespace cretacea
