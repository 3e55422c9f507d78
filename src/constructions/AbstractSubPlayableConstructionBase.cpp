// Wheel-car rides: cars, seating, pins and the end of a ride.
#include "constructions/AbstractSubPlayableConstructionBase.h"

#include <algorithm>

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/WheelCar.h"
#include "core/Common.h"
#include "core/DelegateCache.h"
#include "core/Util.h"
#include "platform/invoke/MethodRegistry.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "visitors/PositionConstrain.h"
#include "visitors/Seat.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

// Runs the part that wheel-car rides share: opening cars, seating and pinning riders, and handing
// them back. Start schedules InstantiateSeat by its name, which is why the method is registered
// here, and only after it has run does ReadySeats report seats. A ride enters through BeginRide,
// which stores its values and starts the routine, and leaves through FinishRide, which calls the
// attraction back. OnDestroy takes the same way out when the mechanism disappears during a ride.
REGISTER_METHOD(AbstractSubPlayableConstructionBase, InstantiateSeat);

void AbstractSubPlayableConstructionBase::Start() {
  _abstractPlayableConstruction =
      Ref<AbstractPlayableConstruction>(gameObject()->GetComponentInParent<AbstractPlayableConstruction>());
  Common::IsBoostSpeedGameInPark.Subscribe(
      [this](const bool& on) {
        if (on) {
          OnBoostSpeed();
        } else {
          OnNormalSpeed();
        }
      },
      Id());
  Util::DelayFrame(DelegateCache::GetDelegate(this, "InstantiateSeat"));
}

void AbstractSubPlayableConstructionBase::OpenCar(WheelCar* car) {
  if (!car) return;
  // InstantiateSeat and OnUpgradeSeat can both reach the same car; without this test its seats
  // would enter _seats twice and two riders would share one seat.
  if (std::find(_openCars.begin(), _openCars.end(), Ref<WheelCar>(car)) != _openCars.end()) return;
  car->gameObject()->SetActive(true);
  _openCars.emplace_back(car);
  for (Seat* s : car->gameObject()->GetComponentsInChildren<Seat>(true)) _seats.emplace_back(s);
}

void AbstractSubPlayableConstructionBase::InstantiateSeat() {
  int open = 0;
  if (AbstractPlayableConstruction* a = _abstractPlayableConstruction.Get()) open = a->GetOpenedSeat();
  int n = 0;
  if (numberSeatPerCar > 0) {
    // Integer division opens full cars only: 10 open seats at 4 per car give 2 cars, and the clamp
    // below keeps the count within the cars that exist.
    n = open / numberSeatPerCar;
  } else {
    Log::Error("\"{}\" has {} seats per car", name(), numberSeatPerCar);
  }
  n = std::min(n, static_cast<int>(wheelCars.size()));
  for (int i = 0; i < n; ++i) OpenCar(wheelCars[static_cast<size_t>(i)].Get());
  _seatsMade = true;
}

void AbstractSubPlayableConstructionBase::OnUpgradeSeat() {
  for (const Ref<WheelCar>& r : wheelCars) {
    WheelCar* car = r.Get();
    if (car && !car->gameObject()->activeSelf()) {
      OpenCar(car);
      break;
    }
  }
  // The loop runs over a copy, so a listener may add or remove listeners without invalidating it.
  auto listeners = OnUpgradeSeatEvent;
  for (auto& fn : listeners)
    if (fn) fn();
}

int AbstractSubPlayableConstructionBase::ReadySeats() const { return _seatsMade ? static_cast<int>(_seats.size()) : 0; }

Routine AbstractSubPlayableConstructionBase::PushGuestToTheWheelCar() {
  // The riders are copied because FinishRide can clear _tempGuestList while this routine is
  // waiting between two of them.
  const auto riders = _tempGuestList;
  for (size_t i = 0; i < riders.size(); ++i) {
    AbstractMovingObject* g = riders[i].Get();
    Seat* seat = i < _seats.size() ? _seats[i].Get() : nullptr;
    if (g && seat) {
      ConstructionHooks::ShowTakeGuestFx(g->transform()->position());
      g->transform()->SetPosition(seat->transform()->position());
      if (auto* pin = g->gameObject()->GetComponent<PositionConstrain>()) pin->SetSource(seat->transform(), Vec3(0.f));
      g->transform()->SetLocalRotation(Math::Identity());
    }
    // The wait also passes for a missing rider or seat, so the length depends on the list alone: 8
    // riders take 0.4 s.
    co_await Seconds(kSeatingInterval);
  }
}

// Works from _tempGuestList, so it must run before FinishRide empties that list; afterwards no
// rider would be found to unpin.
void AbstractSubPlayableConstructionBase::RemoveConstraints() {
  for (const Ref<AbstractMovingObject>& r : _tempGuestList)
    if (AbstractMovingObject* g = r.Get())
      if (auto* pin = g->gameObject()->GetComponent<PositionConstrain>()) pin->RemoveTargetPositionConstraint();
}

void AbstractSubPlayableConstructionBase::DetachChildren() { RemoveConstraints(); }

void AbstractSubPlayableConstructionBase::MoveGuestFarAway() {
  for (const Ref<AbstractMovingObject>& r : _tempGuestList)
    if (AbstractMovingObject* g = r.Get()) g->transform()->SetPosition(AbstractPlayableConstruction::FarPosition);
}

void AbstractSubPlayableConstructionBase::FinishRide() {
  // Riders already handed back are the attraction's again: nothing here touches them after this.
  auto callback = std::move(_callback);
  // The state is cleared before the call, so a callback that begins another ride does not have its
  // new values wiped, and a second FinishRide calls nobody.
  _callback = nullptr;
  _tempGuestList.clear();
  _isPlaying = false;
  if (callback) callback();
}

// The values are stored before the routine starts, since seating reads the rider list. No earlier
// ride may be pending, because its callback would be overwritten without being called.
void AbstractSubPlayableConstructionBase::BeginRide(float duration, std::function<void()> callback,
                                                    const std::vector<Ref<AbstractMovingObject>>& tempGuestList,
                                                    Ref<CooldownUI> cooldownUi, Routine ride) {
  _duration = duration;
  _callback = std::move(callback);
  _tempGuestList = tempGuestList;
  _cooldownUi = cooldownUi;
  if (!StartRoutine(this, std::move(ride))) {
    Log::Error("\"{}\" cannot run its ride; the riders are let go", name());
    FinishRide();
  }
}

void AbstractSubPlayableConstructionBase::OnDestroy() {
  DetachChildren();
  // A model swap in the middle of a ride ends it: the attraction releases the riders.
  if (_callback) FinishRide();
}

}  // namespace cretacea
