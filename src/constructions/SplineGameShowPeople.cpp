// Track train: cars, seats, the ride's speed and laps, and the end of each ride.
#include "constructions/SplineGameShowPeople.h"

#include <cmath>

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/ConstructionHooks.h"
#include "ui/CooldownUI.h"
#include "constructions/TrainCar.h"
#include "constructions/TrainCars.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/prefs/PrefsService.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "visitors/Seat.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {
namespace {

// Runs a train round a track and turns one StartMove call into one timed ride. Start makes the
// cars, opens as many as the opened seats fill and listens to the lead car alone. Seating then
// puts the riders on the seats, sets the speed and lets the whole train go, and OnEndReached
// counts the lead car's passes until EndRide stops the train and calls back. The saved
// FirstTimePlayRoller value decides both speed and laps, so CaculateSpeed and OnEndReached have to
// read it alike: missing or 0 means one lap.
bool FirstRideEver() { return PrefsService::Current().GetInt(ConstString::FirstTimePlayRoller, 0) == 0; }

}  // namespace

void SplineGameShowPeople::Awake() {
  if (!_splineComputer) _splineComputer = Ref<Spline>(gameObject()->GetComponentInChildren<Spline>(true));
  if (Spline* s = track()) _lengthOfPath = RoundLengthOfPath(s->Length(0.0, 1.0));
  // A train on a track that rounds to nothing could never come round: it takes no riders.
  _trackUsable = _lengthOfPath >= 1.f;
  if (!_trackUsable) Log::Error("\"{}\" has no track of a usable length ({})", name(), _lengthOfPath);
  Common::IsBoostSpeedGameInPark.Subscribe([this](const bool& on) { OnSpeedSwitch(on); }, Id());
  Prefs& prefs = PrefsService::Current();
  // Only a missing key is written, so a player whose value is already 1 keeps it.
  if (!prefs.HasKey(ConstString::FirstTimePlayRoller)) prefs.SetInt(ConstString::FirstTimePlayRoller, 0);
}

// 119.5 and 120.5 both give 120. A length of 0.5 gives 0, which Awake counts as no usable track,
// while 0.6 gives 1 and passes.
float SplineGameShowPeople::RoundLengthOfPath(double length) { return std::nearbyint(static_cast<float>(length)); }

void SplineGameShowPeople::Start() {
  AbstractSpline::Start();
  AbstractPlayableConstruction* a = PlayableConstruction();
  if (!a) return;
  const int total = a->GetTotalTrainCar();
  for (int k = 0; k < total; ++k) InstantiateTrainCar();
  // Whole cars only: 10 opened seats at 4 a car open 2 cars. A seat count of 0 per car opens none
  // instead of dividing by zero.
  const int open = seatPerTrainCar > 0 ? a->GetOpenedSeat() / seatPerTrainCar : 0;
  for (int i = 0; i < open && i < static_cast<int>(trainCars.size()); ++i) {
    TrainCar* car = trainCars[static_cast<size_t>(i)].Get();
    if (!car) continue;
    car->EnableSeatMesh();
    for (Seat* s : car->gameObject()->GetComponentsInChildren<Seat>(true)) Seats.emplace_back(s);
  }
  if (!trainCars.empty())
    if (TrainCar* lead = trainCars.front().Get())
      if (SplineFollower* f = lead->_SplineFollower()) {
        Ref<SplineGameShowPeople> self(this);
        f->AddEndReached([self] {
          if (SplineGameShowPeople* t = self.Get()) t->OnEndReached();
        });
      }
  // Set last, so ReadySeats answers 0 until the cars and their seats exist, and keeps answering 0
  // when Start left early for want of an attraction.
  _carsMade = true;
}

void SplineGameShowPeople::InstantiateTrainCar() {
  const int k = CarTrainCount++;
  TrainCar* car = TrainCars::Make(*this, trainCarTemplate, track());
  if (!car) return;
  // Each car starts one offset behind the one before: with 0.05 the cars stand at 1.0, 0.95, 0.90
  // of the track. StopAllCarTrain uses the same formula to put them back.
  car->_SplineFollower()->Restart(1.0 - _offSetTrainCar * k);
  trainCars.emplace_back(car);
}

int SplineGameShowPeople::ReadySeats() const { return _carsMade && _trackUsable ? static_cast<int>(Seats.size()) : 0; }

// Opens the first car in creation order that is still closed and appends its seats, which keeps
// Seats in car order. With every car open it does nothing.
void SplineGameShowPeople::UpGradeSeat() {
  for (const Ref<TrainCar>& r : trainCars) {
    TrainCar* car = r.Get();
    if (!car || car->isActivated()) continue;
    car->EnableSeatMesh();
    if (SplineFollower* f = car->_SplineFollower()) {
      // Restarting at the car's own percent keeps its place in the train.
      f->Restart(f->GetPercent());
      f->Rebuild();
    }
    for (Seat* s : car->gameObject()->GetComponentsInChildren<Seat>(true)) Seats.emplace_back(s);
    return;
  }
}

void SplineGameShowPeople::StartMove(std::function<void()> callback,
                                     const std::vector<Ref<AbstractMovingObject>>& tempListGuest, float duration,
                                     Ref<CooldownUI> cooldownUi) {
  _tempListGuest = tempListGuest;
  _callback = std::move(callback);
  _cooldownUi = cooldownUi;
  // If the routine can't start, nothing else would end the ride, so it is ended here and the
  // caller still gets its callback.
  if (!StartRoutine(this, Seating(duration))) {
    Log::Error("\"{}\" cannot run its ride; the riders are let go", name());
    EndRide();
  }
}

Routine SplineGameShowPeople::Seating(float duration) {
  // A copy, because EndRide clears the member list and may run while this routine waits between
  // two riders.
  const auto riders = _tempListGuest;
  for (size_t i = 0; i < riders.size(); ++i) {
    AbstractMovingObject* g = riders[i].Get();
    Seat* seat = i < Seats.size() ? Seats[i].Get() : nullptr;
    if (g && seat) {
      // Shown before the move, so the effect appears where the guest was standing and not at the
      // seat.
      ConstructionHooks::ShowTakeGuestFx(g->transform()->position() + ConstString::OffSetHumanEffect);
      g->transform()->SetPosition(seat->transform()->position());
      // The rider rides with the car.
      g->transform()->SetParent(seat->transform());
      g->transform()->SetLocalRotation(Math::Identity());
    }
    co_await Seconds(kSeatingInterval);
  }
  // The speed is worked out and handed to the followers before any of them starts to follow, so no
  // car sets off at the speed of an earlier ride.
  CaculateSpeed();
  GiveSpeedToCars();
  for (const Ref<TrainCar>& r : trainCars)
    if (TrainCar* car = r.Get())
      if (SplineFollower* f = car->_SplineFollower()) f->follow = true;
  if (CooldownUI* ui = cooldownUi()) ui->ActivateAndCoolDown(1.f, duration, nullptr);
}

void SplineGameShowPeople::GiveSpeedToCars() {
  for (const Ref<TrainCar>& r : trainCars)
    if (TrainCar* car = r.Get())
      if (SplineFollower* f = car->_SplineFollower()) f->followSpeed = _speed;
}

void SplineGameShowPeople::CaculateSpeed() {
  AbstractPlayableConstruction* a = PlayableConstruction();
  if (!a) return;
  const float t = a->GetTimeOfPlay();
  // Written as a negated comparison so that a NaN time is refused along with zero and negative
  // ones.
  if (!(t > 0.f) || !std::isfinite(t)) {
    Log::Error("\"{}\": the ride time {} gives no train speed", name(), t);
    return;
  }
  float exact = 0.f;
  float rounded = 0.f;
  // A track of 100 and a ride time of 30 give 3.33 on the first ride, kept to two decimals, and
  // 200 / 30 = 6.67, rounded to 7, on later ones. A track of 5 gives 10 / 30 = 0.33 on a later
  // ride, which rounds to 0, so the exact value is used.
  if (FirstRideEver()) {
    exact = _lengthOfPath / t;
    rounded = std::nearbyint(exact * 100.f) / 100.f;
  } else {
    exact = 2.f * _lengthOfPath / t;
    rounded = std::nearbyint(exact);
  }
  // A speed rounded to nothing would never bring the riders back.
  _speed = rounded > 0.f ? rounded : exact;
}

void SplineGameShowPeople::OnEndReached() {
  if (FirstRideEver()) {
    EndRide();
    PrefsService::Current().SetInt(ConstString::FirstTimePlayRoller, 1);
    return;
  }
  // The count starts at 1 and is never reset: passes 1 and 2 make one ride, 3 and 4 the next. An
  // odd count lets the train run on and an even one ends the ride. The very first ride returns
  // above without counting, which keeps this pairing intact.
  const int taken = _countOfLap++;
  if (taken % 2 == 1) return;  // the first of the ride's two laps
  EndRide();
}

void SplineGameShowPeople::EndRide() {
  StopAllCarTrain();
  DetachChildren();
  // The callback is moved out and the ride's state cleared before the call, so a callback that
  // starts the next ride through StartMove doesn't have its new callback and riders wiped
  // afterwards. A moved-from function has no guaranteed value, hence the explicit null.
  auto callback = std::move(_callback);
  _callback = nullptr;
  _tempListGuest.clear();
  if (callback) callback();
}

void SplineGameShowPeople::StopAllCarTrain() {
  for (size_t i = trainCars.size(); i-- > 0;) {
    TrainCar* car = trainCars[i].Get();
    SplineFollower* f = car ? car->_SplineFollower() : nullptr;
    if (!f) continue;
    f->follow = false;
    f->SetPercent(1.0 - _offSetTrainCar * static_cast<double>(i), false);
  }
}

void SplineGameShowPeople::DetachChildren() { TrainCars::LetRidersOff(Seats); }

// Works on the riders of the ride under way; once EndRide has run, the list is empty.
void SplineGameShowPeople::MoveGuestFarAway() { TrainCars::SendAway(_tempListGuest, trainCars); }

// Also runs while the train stands: the cars then just hold the new speed, as their followers are
// switched off.
void SplineGameShowPeople::OnSpeedSwitch(bool boosted) {
  CaculateSpeed();
  GiveSpeedToCars();
  AbstractPlayableConstruction* a = PlayableConstruction();
  if (a) TrainCars::ShowSpeedSwitch(*a, cooldownUi(), boosted);
}

void SplineGameShowPeople::OnDestroy() {
  DetachChildren();
  // A stored callback marks a ride under way, so its caller is still told when the train is
  // destroyed in mid-ride.
  if (_callback) EndRide();
}

}  // namespace cretacea
