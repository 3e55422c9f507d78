// Ferris wheel ride: seating, the two turns and the boost switches during them.
#include "constructions/SubFerrisWheel.h"

#include <cmath>

#include "constructions/AbstractPlayableConstruction.h"
#include "ui/CooldownUI.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/routine/Scheduler.h"
#include "platform/tween/Tweens.h"

namespace cretacea {

// Runs a ride as one linear tween of the wheel pivot. ExeLogic fixes the signed turn and gives
// Ride to BeginRide; Ride waits for the seating, then starts the tween, or a plain timer when
// there is no pivot, and both lead to EndTurn. A speed switch cuts the turn into stretches, so
// _turnDegree and _turned describe the stretch under way, not the whole ride.
void SubFerrisWheel::ExeLogic(float duration, std::function<void()> callback,
                              const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi) {
  switch (directionRotate) {
    case DirectionRotate::Clockwise:
      _degree = kFullTurn;
      break;
    case DirectionRotate::CounterClockwise:
      _degree = -kFullTurn;
      break;
    default:
      Log::Error("\"{}\": {} is no direction of rotation; it turns clockwise", name(),
                 static_cast<int>(directionRotate));
      _degree = kFullTurn;
      break;
  }
  BeginRide(duration, std::move(callback), tempGuestList, cooldownUi, Ride());
}

Routine SubFerrisWheel::Ride() {
  co_await PushGuestToTheWheelCar();
  if (wheelPivot) {
    StartTurn(_degree, _duration);
  } else {
    // A wheel without its pivot cannot turn; its riders still get their ride's time and go.
    Log::Error("\"{}\" has no wheel pivot", name());
    _fallbackEnd = Scheduler::Current().AddTimer(Id(), "WheelEnd", _duration, -1, true, [this] { EndTurn(); });
  }
  _isPlaying = true;
  if (CooldownUI* ui = cooldownUi()) ui->ActivateAndCoolDown(1.f, _duration, nullptr);
}

void SubFerrisWheel::StartTurn(float degree, float seconds) {
  Transform* pivot = wheelPivot.Get();
  if (!pivot) return;
  // Each step sets start * angle instead of adding to the last rotation, so small errors do not
  // pile up. Because start is read anew for each stretch and _turned goes back to 0, a new stretch
  // carries on from where the wheel stands.
  const Quat start = pivot->localRotation();
  const Vec3 axis = rotateAxis == RotateAxis::X   ? Math::Right()
                    : rotateAxis == RotateAxis::Y ? Math::Up()
                                                  : Math::Forward();
  _turnDegree = degree;
  _turned = 0.f;
  Ref<SubFerrisWheel> self(this);
  Ref<Transform> target(pivot);
  _tween = Tweens::To(
               Id(), [self] { return self ? self->_turned : 0.f; },
               [self, target, start, axis](float angle) {
                 if (SubFerrisWheel* w = self.Get()) w->_turned = angle;
                 if (Transform* t = target.Get()) t->SetLocalRotation(start * Math::AngleAxis(angle, axis));
               },
               degree, seconds)
               .SetEase(Ease::Linear)
               .OnComplete([self] {
                 if (SubFerrisWheel* w = self.Get()) w->EndTurn();
               });
}

void SubFerrisWheel::EndTurn() {
  _fallbackEnd = 0;
  RemoveConstraints();
  _isPlaying = false;
  FinishRide();
}

// Keeps the sign of the turn: a stretch of -720 that has turned -180 leaves -540.
float SubFerrisWheel::RemainingDegree() const { return _isPlaying ? _turnDegree - _turned : 0.f; }

void SubFerrisWheel::SwitchSpeed(bool boosted) {
  if (!_isPlaying) return;
  AbstractPlayableConstruction* a = _abstractPlayableConstruction.Get();
  float full = a ? a->GetTimeOfPlay() : _duration;
  // Written as a negated test so that NaN also falls back to the ride's own duration.
  if (!(full > 0.f)) full = _duration;
  if (_tween.IsActive()) {
    float p = _tween.ElapsedPercentage();
    _tween.Kill(false);
    // What is left of the whole ride's turn, at the pace of the new full ride time.
    float left = _turnDegree * (1.f - p);
    // The time shrinks with the angle, which keeps the pace of a full ride. A quarter into a 720
    // degree turn, 540 are left; with a new full time of 40 s they take 40 * 540 / 720 = 30 s.
    StartTurn(left, full * std::fabs(left) / kFullTurn);
  }
  if (CooldownUI* ui = cooldownUi()) {
    if (boosted) {
      ui->OnBoostSpeed(full);
    } else {
      ui->OnNormalSpeed(full);
    }
  }
}

void SubFerrisWheel::OnBoostSpeed() { SwitchSpeed(true); }

void SubFerrisWheel::OnNormalSpeed() { SwitchSpeed(false); }

}  // namespace cretacea
