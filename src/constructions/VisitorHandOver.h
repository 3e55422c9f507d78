// Where the stops that take a visitor (the car park, the entrance, the attractions) hand it back to the
// park's visitor flow (`GuestManager`): a new car's visitors, a parked car's visitors, a visitor through
// the entrance, a visitor an attraction had no place for or has given its ride, and a visitor at the end
// of its visit. The flow is a scene component found by type; the stops know it only by this.
#pragma once

#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class AbstractMovingObject;
class Car;
class Guest;

class VisitorHandOver {
 public:
  virtual ~VisitorHandOver() = default;
  // A new car in the car park's waiting line gets its visitors.
  virtual void SpawnGuestOnCar(Car* car) = 0;
  // A parked car (nullptr: one gone into the basement) lets its visitors out towards the entrance.
  virtual void TakeDownGuestFromCar(const std::vector<Ref<Guest>>& seated, Car* car) = 0;
  // Through the entrance: the visitor chooses among the attractions built now.
  virtual void GetListPlayableConstruction(Guest* guest) = 0;
  // The attraction had no free place: the visitor chooses again.
  virtual void CheckForNextGame(AbstractMovingObject* guest) = 0;
  // The ride is over: the visitor may take a side stop, then chooses its next attraction.
  virtual void CheckForAdditionalConstruction(AbstractMovingObject* guest) = 0;
  // The visit is over: the visitor goes back to the pool.
  virtual void ReturnPool(Guest* guest) = 0;

  // The first one in the scene, or nullptr.
  static VisitorHandOver* Find();
};

}  // namespace cretacea
