// The visitor flow: puts visitors into new cars, takes them down at the car park, sends them to the
// entrance, chooses their attractions and side stops, lets them stroll when every queue is full and
// sends them home: a passenger to the exit and back to the pool, a driver back to its car.
#pragma once

#include "constructions/VisitorHandOver.h"
#include "constructions/VisitorStop.h"
#include "platform/object/Component.h"
#include "platform/object/InterfaceRef.h"
#include "platform/object/Ref.h"
#include "visitors/NodeIdData.h"
#include "visitors/SlotIDDataList.h"

#include <string>
#include <vector>

namespace cretacea {

class AbstractMovingObject;
class AdditionalConstructionManager;
class Car;
class Graphway;
class Guest;
class GuestReactions;
class PlayableContructionManager;

class GuestManager : public Component, public VisitorHandOver {
 public:
  // Messages around the take-down of a parked car's visitors; the payload is the car (a Ref<Car>).
  inline static const std::string MessageBeforeTakeDownGuestFromCar = "MessageBeforeTakeDownGuestFromCar";
  inline static const std::string MessageAfterTakeDownGuestFromCar = "MessageAfterTakeDownGuestFromCar";

  // The exit node of passengers (scene).
  NodeIdData goAwayNode;
  // Where a driver parked in the basement walks to fetch its car (scene).
  NodeIdData basementGuestInNode;
  // The stroll nodes (scene).
  SlotIDDataList randomMoveNodes;
  int numberOfNodeToRandomMove = 3;

  // The first manager made while it lives; after a reload, the new scene's.
  static GuestManager* Instance();

  void Awake() override;
  void Start() override;

  Graphway* GraphwayCarPath() const;
  Graphway* GraphwayGuestPath() const;
  // The car visitors out of the pool and not yet gone.
  const std::vector<Ref<Guest>>& Guests() const { return guests; }

  // --- Called by the car park, the entrance, the attractions, the VIP ship and the tutorial --------
  // A new car in the waiting line gets its 2 or 3 visitors, the first being the driver.
  void SpawnGuestOnCar(Car* car) override;
  // A parked car (or, without a car, one that went into the basement) lets its visitors out one a
  // second towards the entrance.
  void TakeDownGuestFromCar(const std::vector<Ref<Guest>>& seated, Car* car) override;
  void GuestGoToTicketEntrance(Guest* guest);
  // After the check-in: the visitor takes the attractions built now as its list and chooses.
  void GetListPlayableConstruction(Guest* guest) override;
  void CheckForNextGame(Guest* guest);
  void CheckForAdditionalConstruction(Guest* guest);
  void CheckForNextGame(AbstractMovingObject* guest) override;
  void CheckForAdditionalConstruction(AbstractMovingObject* guest) override;
  // Food off, visit forgotten, back to the pool.
  void ReturnPool(Guest* guest) override;
  // The entrance has a free place for an arriving visitor (not when every open line is full).
  bool RequestTicketEntranceToGetSlot();

  // --- Steps of the road -------------------------------------------------------------------------------
  std::vector<Ref<Guest>> GetListGuestSpawned();
  int GetGuestPerCar() const;
  void SendMessageBeforeTakeDownGuestFromCar(Car* car);
  void SendMessageAfterTakeDownGuestFromCar(Car* car);
  // The first listed attraction with a free place, or nullptr.
  VisitorStop* HasAnySlotToPlay(Guest* guest);
  void GotoPlayableConstruction(Guest* guest);
  void GoRandomNode(Guest* guest);
  // `numberOfNodeToRandomMove` distinct stroll nodes in random order.
  std::vector<int> PickNumberOfRandomFromAList() const;
  void GoAway(Guest* guest);
  void GoToTakeCar(Guest* guest);
  void DeleteFood(Guest* guest);
  void ClearGuestFromList(Guest* guest);

 private:
  friend struct TestHook;

  void FindParts();
  GuestReactions* Reactions() const;
  void WalkStroll(Guest* guest);
  void ArriveAtEntrance(Guest* guest);
  void ArriveAtCar(Guest* guest);
  void EndStroll(Guest* guest);

  // The stops and managers the flow sends visitors to, found before the first frame.
  InterfaceRef<VisitorStop> _ticketEntrance;
  InterfaceRef<VisitorStop> _carParkController;
  Ref<PlayableContructionManager> _playableContructionManager;
  Ref<AdditionalConstructionManager> _additionalConstructionManager;
  Ref<Graphway> _graphwayCarPath;
  Ref<Graphway> _graphwayGuestPath;
  std::vector<Ref<Guest>> guests;
  // The bubbles and emotions over visitors (a GuestReactions component), found before the first frame.
  InterfaceRef<GuestReactions> _guestManagerBubbleText;
};

}  // namespace cretacea
