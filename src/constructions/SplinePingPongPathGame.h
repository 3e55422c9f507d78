// The up-and-down ride's cars: single cars made from a template on the track, one opened per seat
// upgrade, released one after another at a fixed spacing and stopped one by one at the end of the
// track; the ride ends when the last opened car arrives. The speed is the track's length over the ride
// time, for the cars already out too when the speed boost switches.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "constructions/AbstractSpline.h"
#include "platform/routine/Routine.h"
#include "platform/spline/Spline.h"

namespace cretacea {

class AbstractMovingObject;
class CooldownUI;
class Seat;
class TrainCar;

class SplinePingPongPathGame : public AbstractSpline {
 public:
  static constexpr float kSeatingInterval = 0.05f;
  // Two cars leave this far apart along the track (0.6 s at 4.2 units a second).
  static constexpr float kCarSpacing = 0.6f * 4.2f;

  // The seats of the opened cars.
  std::vector<Ref<Seat>> _seats;
  // Every car, in creation order.
  std::vector<Ref<TrainCar>> trainCars;
  // The opened cars, in opening order.
  std::vector<Ref<TrainCar>> activeTrainCars;
  int seatPerTrainCar = 4;
  // The track (scene; else the first track among the children).
  Ref<Spline> _splineComputer;
  // Resource path of the car template (scene).
  std::string trainCarTemplate;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void DetachChildren() override;
  void MoveGuestFarAway() override;
  int ReadySeats() const override;

  // Opens one more car.
  void UpGradeSeat();
  // One ride: seat the riders, then release the cars; `callback` once the last opened car is back.
  void StartMove(std::function<void()> callback, const std::vector<Ref<AbstractMovingObject>>& tempListGuest,
                 float duration, Ref<CooldownUI> cooldownUi);

  float speed() const { return _speed; }
  float lengthOfPath() const { return _lengthOfPath; }
  Spline* track() const { return _splineComputer.Get(); }

 private:
  void InstantiateCar();
  Routine Seating(float duration);
  Routine ReleaseCars(int ride);
  void OnCarEnd(const Ref<TrainCar>& car, int number);
  static void StopCar(TrainCar* car);
  void EndRide();
  void OnSpeedSwitch(bool boosted);
  void GiveSpeedToCars();
  bool CalculateSpeed();

  int _carTrainCount = 0;
  float _speed = 0.f;
  float _lengthOfPath = 0.f;
  std::function<void()> _callback;
  std::vector<Ref<AbstractMovingObject>> _tempListGuest;
  bool _carsMade = false;
  // Raised at every ride's start and end, so a release of an ended ride lets no more cars go.
  int _ride = 0;
};

}  // namespace cretacea
