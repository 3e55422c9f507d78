// The car park: new cars wait in a short line before the barrier; in every frame in which the head car
// stands at its place and a space is free, it is admitted to a random free ground place or into the
// basement (only a count of spaces). Parked cars let their visitors out; leaving cars back out, drive to
// the exit and go back to the pool. Bought spaces open ground places one by one, then the basement.
#pragma once

#include "constructions/AbstractContruction.h"
#include "constructions/CarParkLine.h"
#include "constructions/SlotIDCarParckDataList.h"
#include "constructions/VisitorStop.h"
#include "platform/object/InterfaceRef.h"
#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"
#include "visitors/CarSlot.h"
#include "visitors/NodeIdData.h"
#include "visitors/SlotIDDataList.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cretacea {

class AbstractMovingObject;
class Car;
class CarParkModelManager;
class CarSpawner;
class Graphway;
class Guest;
class Line;
class Slot;
class VisitorHandOver;

class CarParkController : public AbstractContruction, public VisitorStop {
 public:
  // Space counts at which one more group of trees and rocks has gone; from the last on, the basement too.
  static constexpr int kTreeSteps[] = {7, 13, 19};
  static constexpr int kBasementSceneryAt = 25;
  static constexpr float kBarrierCloseDelay = 2.f;
  static constexpr float kOpenGroundDelay = 1.1f;
  static constexpr float kRoofDelay = 0.7f;
  static constexpr float kFenceStep = 0.1f;

  // Scene: the waiting places before the barrier, head first.
  SlotIDDataList slotIdWatingLineData;
  // Scene: the ground places in groups.
  std::vector<SlotIDCarParckDataList> slotIdDataLists;
  NodeIdData basementCarInNodeId;   // scene
  NodeIdData basementCarOutNodeId;  // scene
  NodeIdData goAwayNodeId;          // scene: leaving cars disappear here

  CarParkController() { constructionType = ConstructionType::CAR_PARK; }

  const std::shared_ptr<CarParkLine>& ParkLine() const { return carParkLine; }
  bool isOpenedBasement() const { return _isOpenedBasement; }
  // Free spaces in the basement.
  int basementSlot() const { return _basementSlot; }
  // All spaces bought: ground and basement.
  int totalCurrentOpenedSpace() const { return _totalCurrentOpenedSpace; }
  ReactiveValue<bool>& PropertyhasEmptySlot() { return propertyhasEmptySlot; }
  // The spawner produces a car only while this line's currentAvailableSlot is above 0.
  const std::shared_ptr<Line>& slotWaitingCarLine() const { return _slotWaitingCarLine; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenSlotOnStart() override;
  void CreateSlotFromData() override;
  // A free ground place, or a free basement space.
  bool HasEmptySlot() override;
  // Unused by the admission: a new locked place holding nothing.
  std::shared_ptr<Slot> GetEmptySlotOnGround() override;

  // --- The visitor flow's stop: a driver back from its visit ---------------------------------------
  Kind StopKind() const override { return Kind::CarPark; }
  // A returning driver is always taken: its car keeps its place (or its basement space) for it.
  bool CanTakeVisitor() override { return true; }
  // The driver leaves with its car: from the basement in a car fetched at the basement exit, else in
  // the car at its parking place, which backs out and frees the place.
  void TakeVisitor(Guest* guest) override;

  // A new car from the spawner takes the first free waiting place; its visitors are seated at the end
  // of the frame. A car the full line cannot take goes straight back to the pool.
  void GotoWaitingLine(Car* car);
  // A leaving car: with its ground place it backs out first; either way it drives to the exit, where the
  // driver and the car go back to their pools. The caller frees the ground place.
  void CarGoAway(Car* car, const std::shared_ptr<CarSlot>& carSlot, Guest* guest);
  // A driver whose car stood in the basement gets a car at the basement exit and leaves.
  void SpawnCarFromBasementAndGoAway(Guest* guest);
  // Sends "CarIn".
  void StarToCountParkingFee();
  // The last free ground place in place order (the tutorial's car), or nullptr.
  std::shared_ptr<CarSlot> GetFirstCarSlot() const;
  // A free ground place chosen uniformly at random, or nullptr.
  std::shared_ptr<CarSlot> GetEmptyCarSlotOnGround() const;
  static bool CheckConditionOfCarSlot(const CarSlot& slot);
  void UpgradeParkingSpace(int numberIncrease);
  void IncreaseBasementSpace();
  // Scene-bound: every ground place locked and reserved.
  void LockAllSlot();

 private:
  void Admission();
  void AdmitHeadCar();
  void ParkOnGround(Car* car, const std::shared_ptr<CarSlot>& slot);
  void ParkInBasement(Car* car);
  void DriveToExit(Car* car);
  void ArriveAtExit(Car* car);
  static void OpenCarSlot(CarSlot& slot);
  void OpenGroundSlots(int count);
  void OpenBasement(bool roofLater);
  // Runs `action` after `seconds` of game time while the car park lives.
  void AddDelay(float seconds, std::function<void()> action);

  friend struct TestHook;

  // Free spaces in the basement (the tests of a park without a basement set it through TestHook).
  int _basementSlot = 0;
  // Ground place node -> its backing-out node, in the order the places were first listed.
  std::vector<std::pair<int, int>> listNodeCarParkIds;
  std::shared_ptr<CarParkLine> carParkLine;
  InterfaceRef<VisitorHandOver> _guestManager;
  Ref<CarParkModelManager> _carParkModelManager;
  bool _isOpenedBasement = false;
  int _totalCurrentOpenedSpace = 0;
  // Raised when a car is admitted, lowered 2 s later when no space is left (the barrier follows it).
  ReactiveValue<bool> propertyhasEmptySlot{false};
  Ref<CarSpawner> _carSpawner;
  // The car road (the graph on the object marked CarPath).
  Ref<Graphway> _carPath;
  std::shared_ptr<Line> _slotWaitingCarLine;
  Subscription _admission;
};

}  // namespace cretacea
