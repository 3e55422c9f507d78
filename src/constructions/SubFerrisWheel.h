// The ferris wheels: the riders, pinned to their seats, go round two full turns; the speed boost
// changes the pace of what is left of the turn.
#pragma once

#include <cstdint>

#include "constructions/AbstractSubPlayableConstructionBase.h"
#include "platform/math/Math.h"
#include "platform/tween/TweenManager.h"

namespace cretacea {

class Transform;

class SubFerrisWheel : public AbstractSubPlayableConstructionBase {
 public:
  enum class RotateAxis { X = 0, Y = 1, Z = 2 };
  enum class DirectionRotate { Clockwise = 0, CounterClockwise = 1 };
  static constexpr float kFullTurn = 720.f;

  RotateAxis rotateAxis = RotateAxis::Z;
  DirectionRotate directionRotate = DirectionRotate::Clockwise;
  Ref<Transform> wheelPivot;
  TweenHandle _tween;
  // The signed full turn of a ride.
  float _degree = 0.f;

  void ExeLogic(float duration, std::function<void()> callback,
                const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi) override;
  void OnBoostSpeed() override;
  void OnNormalSpeed() override;

  // Degrees of the ride still to turn (signed).
  float RemainingDegree() const;

 private:
  Routine Ride();
  // Turns the pivot about its own axis by `degree` over `seconds`, linearly, from where it stands.
  void StartTurn(float degree, float seconds);
  void EndTurn();
  void SwitchSpeed(bool boosted);

  float _turnDegree = 0.f;  // the degrees of the current stretch of the turn
  float _turned = 0.f;      // how far the current stretch has turned
  uint64_t _fallbackEnd = 0;
};

}  // namespace cretacea
