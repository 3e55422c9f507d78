// Train cars of the track rides: made, emptied, sent away, and the speed switch shown.
#include "constructions/TrainCars.h"

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/TrainCar.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"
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

// Makes and serves the cars of track rides, keeping no state of its own. Make returns a car set on
// the track but standing still, or nullptr after destroying an instance that lacks a train car or
// a follower. At the end of a ride, LetRidersOff frees the riders from the seats, and SendAway
// moves them to the far position and shrinks the cars.
TrainCar* TrainCars::Make(Component& owner, const std::string& carTemplate, Spline* track) {
  Transform* at = owner.transform();
  GameObject* go = Resources::Instantiate(carTemplate, at->position(), at->rotation(), at);
  if (!go) return nullptr;
  go->SetActive(true);
  TrainCar* car = go->GetComponent<TrainCar>();
  SplineFollower* f = car ? car->_SplineFollower() : nullptr;
  if (!f) {
    Log::Error("The car template \"{}\" of \"{}\" has no train car with a spline follower", carTemplate, owner.name());
    Destroy(go);
    return nullptr;
  }
  f->SetSpline(track);
  f->wrapMode = SplineWrapMode::Loop;
  f->followMode = SplineFollowMode::Uniform;
  f->follow = false;
  return car;
}

void TrainCars::LetRidersOff(const std::vector<Ref<Seat>>& seats) {
  for (const Ref<Seat>& r : seats) {
    Seat* seat = r.Get();
    if (!seat) continue;
    // Copied first, since SetParent changes the seat's children while they are being walked
    // through.
    auto children = seat->transform()->children();
    for (Transform* child : children)
      if (child->gameObject()->GetComponent<AbstractMovingObject>()) child->SetParent(nullptr);
  }
}

// Riders and cars that no longer exist are skipped, so the lists may hold references that have
// gone empty.
void TrainCars::SendAway(const std::vector<Ref<AbstractMovingObject>>& riders, const std::vector<Ref<TrainCar>>& cars) {
  for (const Ref<AbstractMovingObject>& r : riders)
    if (AbstractMovingObject* g = r.Get()) g->transform()->SetPosition(AbstractPlayableConstruction::FarPosition);
  for (const Ref<TrainCar>& r : cars)
    if (TrainCar* car = r.Get()) car->ScaleDown();
}

// Changes only the timer display, passing the ride's current play time both ways; without a widget
// there is nothing to do.
void TrainCars::ShowSpeedSwitch(const AbstractPlayableConstruction& ride, CooldownUI* ui, bool boosted) {
  if (!ui) return;
  if (boosted) {
    ui->OnBoostSpeed(ride.GetTimeOfPlay());
  } else {
    ui->OnNormalSpeed(ride.GetTimeOfPlay());
  }
}

}  // namespace cretacea
