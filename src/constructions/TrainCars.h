// The steps the track rides with train cars share: making a car from its template on the track, letting
// the riders off the seats, sending riders and cars out of sight, and showing a speed switch on the
// ride's cooldown.
#pragma once

#include <string>
#include <vector>

#include "platform/object/Ref.h"

namespace cretacea {

class AbstractMovingObject;
class AbstractPlayableConstruction;
class Component;
class CooldownUI;
class Seat;
class Spline;
class TrainCar;

struct TrainCars {
  // A car made from `carTemplate` under `owner`, active and standing on `track` (the follower looping,
  // uniform, not following); nullptr when the template cannot be made, or (with a log line and the made
  // object destroyed) when it has no train car with a spline follower.
  static TrainCar* Make(Component& owner, const std::string& carTemplate, Spline* track);
  // Lets the riders sitting on `seats` go; the seats' own pieces stay where they are.
  static void LetRidersOff(const std::vector<Ref<Seat>>& seats);
  // The riders and the cars out of sight, as while the attraction is called back.
  static void SendAway(const std::vector<Ref<AbstractMovingObject>>& riders, const std::vector<Ref<TrainCar>>& cars);
  // The cooldown counts down the ride time the boost switched to.
  static void ShowSpeedSwitch(const AbstractPlayableConstruction& ride, CooldownUI* ui, bool boosted);
};

}  // namespace cretacea
