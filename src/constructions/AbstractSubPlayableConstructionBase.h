// The wheel-car ride family (cinema, ferris wheels, balloon): a row of cars with seats, opened by the
// seat level and its upgrades, riders seated one every 0.05 s and pinned to their seats, the speed
// boost followed while a ride runs, and the attraction called back once at the end of each ride.
#pragma once

#include <functional>
#include <vector>

#include "constructions/SubConstructionBase.h"
#include "platform/reactive/Reactive.h"
#include "platform/routine/Routine.h"

namespace cretacea {

class AbstractMovingObject;
class CooldownUI;
class AbstractPlayableConstruction;
class Seat;
class WheelCar;

class AbstractSubPlayableConstructionBase : public SubConstructionBase {
 public:
  static constexpr float kSeatingInterval = 0.05f;

  // The cars in opening order (scene).
  std::vector<Ref<WheelCar>> wheelCars;
  int numberSeatPerCar = 4;
  Ref<AbstractPlayableConstruction> _abstractPlayableConstruction;
  // The seats of the open cars, in car order, then child order.
  std::vector<Ref<Seat>> _seats;
  // The riders of the ride under way (forgotten when the attraction is called back).
  std::vector<Ref<AbstractMovingObject>> _tempGuestList;
  std::function<void()> _callback;
  bool _isPlaying = false;
  float _duration = 0.f;
  // Raised after each seat upgrade.
  std::vector<std::function<void()>> OnUpgradeSeatEvent;

  void DetachChildren() override;
  void MoveGuestFarAway() override;
  int ReadySeats() const override;

  void Start() override;
  void OnDestroy() override;

  // Opens the cars of the stored seat level.
  void InstantiateSeat();
  // Opens one more car.
  void OnUpgradeSeat();

  // One ride: seat the riders, run for `duration`, then call `callback` once.
  virtual void ExeLogic(float duration, std::function<void()> callback,
                        const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi) = 0;
  virtual void OnBoostSpeed() = 0;
  virtual void OnNormalSpeed() = 0;

 protected:
  // Seats rider i on seat i, one every 0.05 s.
  Routine PushGuestToTheWheelCar();
  // Unpins every rider still alive.
  void RemoveConstraints();
  // Calls the attraction back once, forgetting the callback and the riders first.
  void FinishRide();
  // Stores the ride's values and starts `ride` on this mechanism; a mechanism that cannot run it ends
  // the ride at once, so the attraction releases its riders.
  void BeginRide(float duration, std::function<void()> callback,
                 const std::vector<Ref<AbstractMovingObject>>& tempGuestList, Ref<CooldownUI> cooldownUi, Routine ride);

 private:
  void OpenCar(WheelCar* car);
  bool _seatsMade = false;
  std::vector<Ref<WheelCar>> _openCars;
};

}  // namespace cretacea
