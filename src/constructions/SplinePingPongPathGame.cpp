// Up-and-down ride cars: made, opened, seated, released one after another and stopped at the end.
#include "constructions/SplinePingPongPathGame.h"

#include <cmath>

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/TrainCar.h"
#include "constructions/TrainCars.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "ui/CooldownUI.h"
#include "visitors/Seat.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

// Sends single cars along a track one after another and calls back when the last opened one
// arrives. Start makes the cars and opens some through UpGradeSeat; StartMove seats the riders in
// Seating, which then starts ReleaseCars. Each car reports its arrival to OnCarEnd with its
// creation number, and the number equal to the count of opened cars leads to EndRide. Two pieces
// of state tie this together: a non-empty _callback means a ride is under way, and _ride tells a
// waiting release whether its ride is still the current one.
void SplinePingPongPathGame::Awake() {
  if (!_splineComputer) _splineComputer = Ref<Spline>(gameObject()->GetComponentInChildren<Spline>(true));
  if (Spline* s = track()) _lengthOfPath = static_cast<float>(s->Length(0.0, 1.0));
  if (!(_lengthOfPath > 0.f)) Log::Error("\"{}\" has no track", name());
  Common::IsBoostSpeedGameInPark.Subscribe([this](const bool& on) { OnSpeedSwitch(on); }, Id());
}

void SplinePingPongPathGame::Start() {
  AbstractSpline::Start();
  AbstractPlayableConstruction* a = PlayableConstruction();
  if (!a) return;
  const int total = a->GetTotalTrainCar();
  for (int k = 0; k < total; ++k) InstantiateCar();
  const int open = seatPerTrainCar > 0 ? a->GetOpenedSeat() / seatPerTrainCar : 0;
  // Surplus calls are harmless: once no closed car is left, UpGradeSeat does nothing.
  for (int i = 0; i < open; ++i) UpGradeSeat();
  _carsMade = true;
}

void SplinePingPongPathGame::InstantiateCar() {
  TrainCar* car = TrainCars::Make(*this, trainCarTemplate, track());
  if (!car) return;
  SplineFollower* f = car->_SplineFollower();
  // Counted only after the car was made, so the number is the car's place in trainCars plus one.
  // OnCarEnd relies on that when it compares it with the count of opened cars.
  const int number = ++_carTrainCount;
  Ref<SplinePingPongPathGame> self(this);
  Ref<TrainCar> ref(car);
  f->AddEndReached([self, ref, number] {
    if (SplinePingPongPathGame* m = self.Get()) m->OnCarEnd(ref, number);
  });
  trainCars.push_back(ref);
}

int SplinePingPongPathGame::ReadySeats() const {
  return _carsMade && _lengthOfPath > 0.f ? static_cast<int>(_seats.size()) : 0;
}

// Cars open in creation order, so with 2 opened it is cars 1 and 2 that carry riders. The seats
// are appended in the same order, which Seating uses to match rider i with seat i.
void SplinePingPongPathGame::UpGradeSeat() {
  for (const Ref<TrainCar>& r : trainCars) {
    TrainCar* car = r.Get();
    if (!car || car->isActivated()) continue;
    car->EnableSeatMesh();
    activeTrainCars.push_back(r);
    for (Seat* s : car->gameObject()->GetComponentsInChildren<Seat>(true)) _seats.emplace_back(s);
    return;
  }
}

void SplinePingPongPathGame::StartMove(std::function<void()> callback,
                                       const std::vector<Ref<AbstractMovingObject>>& tempListGuest, float duration,
                                       Ref<CooldownUI> cooldownUi) {
  _callback = std::move(callback);
  _tempListGuest = tempListGuest;
  _cooldownUi = cooldownUi;
  ++_ride;
  if (!StartRoutine(this, Seating(duration))) {
    Log::Error("\"{}\" cannot run its ride; the riders are let go", name());
    EndRide();
  }
}

Routine SplinePingPongPathGame::Seating(float duration) {
  // A copy, since EndRide can clear the member list during one of the waits below.
  const auto riders = _tempListGuest;
  for (size_t i = 0; i < riders.size(); ++i) {
    AbstractMovingObject* g = riders[i].Get();
    Seat* seat = i < _seats.size() ? _seats[i].Get() : nullptr;
    if (g && seat) {
      ConstructionHooks::ShowTakeGuestFx(g->transform()->position() + ConstString::OffSetHumanEffect);
      g->transform()->SetPosition(seat->transform()->position());
      // The rider rides with its car, facing the way the seat faces.
      g->transform()->SetParent(seat->transform());
      g->transform()->SetRotation(Math::LookRotation(seat->transform()->forward()));
    }
    co_await Seconds(kSeatingInterval);
  }
  // Without a valid speed no car could reach the end and finish the ride, so it ends here: the
  // riders are let go and the callback runs.
  if (!CalculateSpeed()) {
    EndRide();
    co_return;
  }
  GiveSpeedToCars();
  if (CooldownUI* ui = cooldownUi()) ui->ActivateAndCoolDown(1.f, duration, nullptr);
  // The ride number is handed over now, so the release can notice later that its ride has ended.
  StartRoutine(this, ReleaseCars(_ride));
}

Routine SplinePingPongPathGame::ReleaseCars(int ride) {
  // The spacing in time is fixed for the whole release, whatever the boost does meanwhile.
  const float wait = kCarSpacing / _speed;
  const auto cars = trainCars;
  for (const Ref<TrainCar>& r : cars) {
    // If StartMove raised _ride to 1, EndRide raises it to 2, and a release started with 1 stops
    // when it next wakes. Otherwise it would send out cars that EndRide has just put back.
    if (ride != _ride) co_return;
    if (TrainCar* car = r.Get())
      if (SplineFollower* f = car->_SplineFollower()) f->follow = true;
    co_await Seconds(wait);
  }
}

bool SplinePingPongPathGame::CalculateSpeed() {
  AbstractPlayableConstruction* a = PlayableConstruction();
  const float t = a ? a->GetTimeOfPlay() : 0.f;
  // The negated comparisons also refuse NaN.
  if (!(t > 0.f) || !std::isfinite(t) || !(_lengthOfPath > 0.f)) {
    Log::Error("\"{}\": the ride time {} on a track of {} gives no car speed", name(), t, _lengthOfPath);
    return false;
  }
  _speed = _lengthOfPath / t;
  return true;
}

void SplinePingPongPathGame::GiveSpeedToCars() {
  for (const Ref<TrainCar>& r : trainCars)
    if (TrainCar* car = r.Get())
      if (SplineFollower* f = car->_SplineFollower()) f->followSpeed = _speed;
}

void SplinePingPongPathGame::StopCar(TrainCar* car) {
  SplineFollower* f = car ? car->_SplineFollower() : nullptr;
  if (!f) return;
  f->follow = false;
  f->SetPercent(0.0, false);
  f->Restart(0.0);
}

void SplinePingPongPathGame::OnCarEnd(const Ref<TrainCar>& car, int number) {
  StopCar(car.Get());
  // Only a car of a ride under way ends it, and only the last opened one.
  if (!_callback || number != static_cast<int>(activeTrainCars.size())) return;
  EndRide();
}

void SplinePingPongPathGame::EndRide() {
  // Raised before the cars are put back, so a release still waiting can't start one of them again.
  ++_ride;
  for (const Ref<TrainCar>& r : trainCars) StopCar(r.Get());
  DetachChildren();
  // Taken out and cleared before the call, because the callback may start the next ride and store
  // a new one in the same member.
  auto callback = std::move(_callback);
  _callback = nullptr;
  _tempListGuest.clear();
  if (callback) callback();
}

void SplinePingPongPathGame::DetachChildren() { TrainCars::LetRidersOff(_seats); }

void SplinePingPongPathGame::MoveGuestFarAway() { TrainCars::SendAway(_tempListGuest, trainCars); }

void SplinePingPongPathGame::OnSpeedSwitch(bool boosted) {
  AbstractPlayableConstruction* a = PlayableConstruction();
  if (!a) return;
  // Unlike CalculateSpeed, this keeps the old speed without an error when the ride time or track
  // gives none. The new speed reaches the cars already out, but not the release spacing.
  if (a->GetTimeOfPlay() > 0.f && _lengthOfPath > 0.f) {
    _speed = _lengthOfPath / a->GetTimeOfPlay();
    GiveSpeedToCars();
  }
  TrainCars::ShowSpeedSwitch(*a, cooldownUi(), boosted);
}

void SplinePingPongPathGame::OnDestroy() {
  DetachChildren();
  // A ride cut short by the destruction still reports its end to the caller.
  if (_callback) EndRide();
}

}  // namespace cretacea
