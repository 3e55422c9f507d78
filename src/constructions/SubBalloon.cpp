// Balloon flight: balloons on the path, take-offs one second apart, landing and the speed boost.
#include "constructions/SubBalloon.h"

#include <algorithm>
#include <cmath>

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/AnimFlyDinoController.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/routine/Scheduler.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "ui/CooldownUI.h"

namespace cretacea {

// Flies balloons round a path, each on its own follower, and ends the ride when the last one sent
// up lands. ChooseCurrentFollowers works out which balloons the present seats open. ExeLogic sets
// the speed and hands Ride to the base class; Ride seats the riders and then runs Flight, which
// switches followers on one by one and puts an end listener on the last. That listener calls
// EndFlight, which has to remove it again before the next flight.
void SubBalloon::Awake() {
  // Each dinosaur hangs under its balloon and flies with it.
  for (size_t i = 0; i < dinos.size() && i < _splineFollowers.size(); ++i) {
    GameObject* dino = dinos[i].Get();
    SplineFollower* f = _splineFollowers[i].Get();
    if (dino && f) dino->transform()->SetParent(f->transform());
  }
}

void SubBalloon::Start() {
  if (!_splineComputer) _splineComputer = Ref<Spline>(gameObject()->GetComponentInChildren<Spline>(true));
  if (_animators.empty())
    for (AnimFlyDinoController* a : gameObject()->GetComponentsInChildren<AnimFlyDinoController>(true))
      _animators.emplace_back(a);
  Spline* path = _splineComputer.Get();
  _lengthOfPath = path ? static_cast<float>(path->Length(0.0, 1.0)) : 0.f;
  // Without a path of some length no balloon could come back down: the flight takes no riders.
  if (!(_lengthOfPath > 0.f)) Log::Error("\"{}\" has no flight path", name());
  AbstractSubPlayableConstructionBase::Start();
  for (const Ref<SplineFollower>& r : _splineFollowers) {
    SplineFollower* f = r.Get();
    if (!f) continue;
    f->SetSpline(path);
    f->wrapMode = SplineWrapMode::Loop;
    f->follow = false;
    f->followMode = SplineFollowMode::Uniform;
    // A balloon lands at the end of the path and rests there until its next flight.
    f->AddEndReached([r] {
      // The followers loop, so without this stop a balloon would go straight into another lap.
      if (SplineFollower* g = r.Get()) g->follow = false;
    });
  }
  Scheduler::Current().AddTimer(Id(), "ChooseBalloons", kDelayFly, -1, true, [this] { ChooseCurrentFollowers(); });
  Ref<SubBalloon> self(this);
  OnUpgradeSeatEvent.push_back([self] {
    if (SubBalloon* b = self.Get()) b->ChooseCurrentFollowers();
  });
}

void SubBalloon::ChooseCurrentFollowers() {
  // 10 seats at 4 a balloon open 2 balloons; the result is capped at the number of followers.
  const size_t open = numberSeatPerCar > 0 ? _seats.size() / static_cast<size_t>(numberSeatPerCar) : 0;
  _currentListFollowers.assign(_splineFollowers.begin(),
                               _splineFollowers.begin() + static_cast<long>(std::min(open, _splineFollowers.size())));
}

int SubBalloon::ReadySeats() const {
  if (!(_lengthOfPath > 0.f)) return 0;
  // Only seats on a balloon that can fly take riders.
  const int flying = static_cast<int>(_splineFollowers.size()) * std::max(0, numberSeatPerCar);
  // With 3 followers of 4 seats, 12 riders at most are taken, even if the base class reports 16
  // ready seats.
  return std::min(AbstractSubPlayableConstructionBase::ReadySeats(), flying);
}

void SubBalloon::GiveSpeed() {
  for (const Ref<SplineFollower>& r : _splineFollowers)
    if (SplineFollower* f = r.Get()) f->followSpeed = _speed;
}

void SubBalloon::ExeLogic(float duration, std::function<void()> callback,
                          const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi) {
  _isPlaying = true;
  _speed = duration > 0.f ? _lengthOfPath / duration : 0.f;
  if (!(_speed > 0.f) || !std::isfinite(_speed)) {
    Log::Error("\"{}\": the ride time {} gives no flight speed", name(), duration);
    // A stand-by speed that still brings the balloons down: a path of 30 is flown at 30 a second,
    // about one second a lap.
    _speed = std::max(_lengthOfPath, 1.f);
  }
  GiveSpeed();
  BeginRide(duration, std::move(callback), tempGuestList, cooldownUi, Ride());
}

Routine SubBalloon::Ride() {
  co_await PushGuestToTheWheelCar();
  // Started after seating, so the time shown covers the flight and not the boarding.
  if (CooldownUI* ui = cooldownUi()) ui->ActivateAndCoolDown(1.f, _duration, nullptr);
  co_await Flight();
}

Routine SubBalloon::Flight() {
  const int perCar = std::max(1, numberSeatPerCar);
  // Rounded up so that a part-filled balloon flies too: 9 riders at 4 each need 3. The lower bound
  // of 1 on perCar prevents a division by zero.
  int n = static_cast<int>(std::ceil(static_cast<float>(_tempGuestList.size()) / static_cast<float>(perCar)));
  // A ride that starts before the balloons were counted counts them now.
  if (static_cast<int>(_currentListFollowers.size()) < n) ChooseCurrentFollowers();
  if (static_cast<int>(_currentListFollowers.size()) < n) {
    Log::Error("\"{}\" has {} balloons for {} riders", name(), _currentListFollowers.size(), _tempGuestList.size());
    n = static_cast<int>(_currentListFollowers.size());
  }
  // A copy, because a seat upgrade during the waits below reassigns the member list.
  const auto balloons = _currentListFollowers;
  bool landing = false;
  for (int i = 0; i < n; ++i) {
    SplineFollower* f = balloons[static_cast<size_t>(i)].Get();
    if (f) f->follow = true;
    // The balloons share one speed and leave in turn, so the last to leave is the last to land and
    // is the only one that needs the listener.
    if (i == n - 1) {
      // Leaves landing false, as does a flight with no balloons at all, and the ride is then ended
      // after the loop.
      if (!f) break;
      landing = true;
      Ref<SubBalloon> self(this);
      _endOfFlight = {Ref<SplineFollower>(f), f->AddEndReached([self] {
                        if (SubBalloon* b = self.Get()) b->EndFlight();
                      })};
    }
    co_await Seconds(kDelayFly);
  }
  // No balloon to land: the riders still get their ride and go.
  if (!landing) EndFlight();
}

// A listener left behind would end a later ride too early: if balloon 2 was last in this flight
// and balloon 3 is last in the next, the landing of balloon 2 would already call EndFlight.
void SubBalloon::DropEndOfFlight() {
  if (SplineFollower* f = _endOfFlight.first.Get()) f->RemoveEndReached(_endOfFlight.second);
  _endOfFlight = {};
}

void SubBalloon::EndFlight() {
  // The listener goes first and FinishRide comes last, so this flight's own state is settled
  // before the ride is reported over.
  DropEndOfFlight();
  RemoveConstraints();
  _isPlaying = false;
  FinishRide();
}

void SubBalloon::SwitchSpeed(bool boosted) {
  AbstractPlayableConstruction* a = _abstractPlayableConstruction.Get();
  if (!a) return;
  const float duration = a->GetTimeOfPlay();
  if (duration > 0.f && _lengthOfPath > 0.f) {
    // The new speed counts for the rest of the lap: on a path of 60, going from 60 s to 30 s
    // raises it from 1 to 2, and a balloon halfway needs 15 s more instead of 30.
    _speed = _lengthOfPath / duration;
    GiveSpeed();
  }
  if (CooldownUI* ui = cooldownUi()) {
    if (boosted) {
      ui->OnBoostSpeed(duration);
    } else {
      ui->OnNormalSpeed(duration);
    }
  }
}

void SubBalloon::OnBoostSpeed() { SwitchSpeed(true); }

void SubBalloon::OnNormalSpeed() { SwitchSpeed(false); }

}  // namespace cretacea
