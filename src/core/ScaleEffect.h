// Grows its object in from nothing when it is enabled and shrinks it away when it is disabled.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace cretacea {

class ScaleEffect final : public Component {
 public:
  // The object's size when the effect was made; the grow-in ends there.
  Vec3 _localScale{1.f};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // From 0 to the remembered size (0.6 s, OutBack), after a random 0 to 0.5 s with isDelay.
  void ScaleUp(bool isDelay);
  // To 0 (0.6 s, InBack), after a random 0 to 0.5 s with isDelay.
  void ScaleDown(bool isDelay);
};

}  // namespace cretacea
