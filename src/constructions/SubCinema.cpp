// Cinema ride: seating, the film's end, and the boost switches while it runs.
#include "constructions/SubCinema.h"

#include <algorithm>

#include "constructions/AbstractPlayableConstruction.h"
#include "ui/CooldownUI.h"
#include "platform/routine/Scheduler.h"
#include "platform/time/Time.h"

namespace cretacea {

void SubCinema::ExeLogic(float duration, std::function<void()> callback,
                         const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi) {
  BeginRide(duration, std::move(callback), tempGuestList, cooldownUi, Film());
}

Routine SubCinema::Film() {
  co_await PushGuestToTheWheelCar();
  _startTime = Time::time();
  _isPlaying = true;
  // The riders stay in their seats without being pinned.
  RemoveConstraints();
  _shownBefore = 0.0;
  _stretchStart = Time::timeAsDouble();
  _stretchFilmLength = _duration;
  ScheduleEnd(_duration);
  if (CooldownUI* ui = cooldownUi()) ui->ActivateAndCoolDown(1.f, _duration, nullptr);
}

void SubCinema::ScheduleEnd(double seconds) {
  if (_pendingEnd) Scheduler::Current().CancelTimer(_pendingEnd);
  _pendingEnd = Scheduler::Current().AddTimer(Id(), "FilmEnd", std::max(0.0, seconds), -1, true, [this] {
    _pendingEnd = 0;
    _isPlaying = false;
    FinishRide();
  });
}

double SubCinema::FilmShown() const {
  if (!_isPlaying) return 0.0;
  double stretch = _stretchFilmLength > 0.0 ? (Time::timeAsDouble() - _stretchStart) / _stretchFilmLength : 1.0;
  return std::clamp(_shownBefore + stretch, 0.0, 1.0);
}

void SubCinema::SwitchSpeed(bool boosted) {
  // Only a running film changes: idle, or riders still being seated, nothing to do.
  if (!_isPlaying) return;
  AbstractPlayableConstruction* a = _abstractPlayableConstruction.Get();
  float full = a ? a->GetTimeOfPlay() : _duration;
  if (!(full > 0.f)) full = _duration;
  // What is left of the film runs at the new speed: its remaining share of the new full length.
  _shownBefore = FilmShown();
  _stretchStart = Time::timeAsDouble();
  _stretchFilmLength = full;
  ScheduleEnd((1.0 - _shownBefore) * full);
  if (CooldownUI* ui = cooldownUi()) {
    if (boosted) {
      ui->OnBoostSpeed(full);
    } else {
      ui->OnNormalSpeed(full);
    }
  }
}

void SubCinema::OnBoostSpeed() { SwitchSpeed(true); }

void SubCinema::OnNormalSpeed() { SwitchSpeed(false); }

}  // namespace cretacea
