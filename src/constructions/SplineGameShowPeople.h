// The train of a track ride: cars made from a template along the track, opened by the seat level and
// its upgrades, riders seated one every 0.05 s, a speed from the track length and the ride time, and
// the end of the ride when the lead car passes the end of the track: after one lap on the player's very
// first track ride, after two laps at twice the speed on every later one ("FirstTimePlayRoller").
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

class SplineGameShowPeople : public AbstractSpline {
 public:
  // The seats of the open cars, in car order.
  std::vector<Ref<Seat>> Seats;
  // Every car, in creation order.
  std::vector<Ref<TrainCar>> trainCars;
  float _offSetTrainCar = 0.05f;
  int seatPerTrainCar = 4;
  // The track (scene); the first spline among the children when not set.
  Ref<Spline> _splineComputer;
  // Resource path of the car template (scene).
  std::string trainCarTemplate;
  int CarTrainCount = 0;
  float _speed = 0.f;
  // The track length rounded to a whole number.
  float _lengthOfPath = 0.f;
  int _countOfLap = 1;
  std::function<void()> _callback;
  // The riders of the ride under way (forgotten when the attraction is called back).
  std::vector<Ref<AbstractMovingObject>> _tempListGuest;

  static constexpr float kSeatingInterval = 0.05f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void DetachChildren() override;
  void MoveGuestFarAway() override;
  int ReadySeats() const override;

  // One ride: seat the riders, then run until the lead car's last pass of the end of the track.
  void StartMove(std::function<void()> callback, const std::vector<Ref<AbstractMovingObject>>& tempListGuest,
                 float duration, Ref<CooldownUI> cooldownUi);
  // Opens one more car.
  void UpGradeSeat();
  // Makes one more car at the back of the train.
  void InstantiateTrainCar();
  // Every car back to its start position, standing.
  void StopAllCarTrain();
  Spline* track() const { return _splineComputer.Get(); }

  // A track length as the speed counts it: a whole number, halves to the even neighbour.
  static float RoundLengthOfPath(double length);

  virtual void CaculateSpeed();
  virtual void OnEndReached();

 protected:
  // Stops the train, lets the riders go and calls the attraction back once.
  void EndRide();
  void OnSpeedSwitch(bool boosted);
  void GiveSpeedToCars();

 private:
  Routine Seating(float duration);
  bool _carsMade = false;
  bool _trackUsable = false;
};

}  // namespace cretacea
