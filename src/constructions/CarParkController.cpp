// The car park: waiting line, admission to the ground or the basement, leaving cars, bought spaces.
#include "constructions/CarParkController.h"

#include "constructions/CarParkContent.h"
#include "constructions/CarParkModelManager.h"
#include "constructions/VisitorHandOver.h"
#include "core/ConstString.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/random/Random.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/World.h"
#include "visitors/Car.h"
#include "visitors/CarAnimationBase.h"
#include "visitors/CarBackWardController.h"
#include "visitors/CarSeatingController.h"
#include "visitors/CarShakeAnimation.h"
#include "visitors/CarSpawner.h"
#include "visitors/Guest.h"
#include "visitors/Line.h"
#include "visitors/Slot.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/Graphway.h"

#include <algorithm>

namespace cretacea {
namespace {

// Moves cars through the park: an arriving car takes a place in the waiting line, the per-frame
// admission sends the head car to a free ground space or else to the basement, and its visitors go
// to the visitor flow. When a driver returns through TakeVisitor, the parked car backs out, or a
// new one is spawned for a basement driver, and it drives to the exit and back to the pool. Ground
// spaces are slots with flags, while the basement is just the counter _basementSlot. Awake
// prepares the waiting line and the node list that Start needs.
const std::string kCarStartBackwardEvent = "CarStartBackwardEvent";
const std::string kCarStopBackwardEvent = "CarStopBackwardEvent";

// The pooled object a car belongs to (the car's own object or one above it).
GameObject* PooledObject(Car* car) {
  ObjectPool* pools = ObjectPool::Current();
  if (!car || !pools) return nullptr;
  // Climbs from the car towards the root and stops at the first object the pool knows as spawned.
  // Null means no car, no pool or a car that was never spawned, so the caller must check.
  for (Transform* t = car->transform(); t; t = t->parent())
    if (pools->IsSpawned(t->gameObject())) return t->gameObject();
  return nullptr;
}

void ReturnCarToPool(Car* car) {
  if (GameObject* go = PooledObject(car)) {
    // The pool needs no second null test, as PooledObject has just found this object through it.
    ObjectPool::Current()->Despawn(go);
  } else if (car) {
    Log::Error("The car \"{}\" came from no pool and cannot go back to one", car->gameObject()->name());
  }
}

}  // namespace

// --- Set-up -----------------------------------------------------------------------------------------

void CarParkController::Awake() {
  _carPath = Ref<Graphway>(GraphOf<CarPath>());
  if (!_carPath) Log::Error("The car park finds no car road (CarPath)");
  _carSpawner = Ref<CarSpawner>(World::Current().FindObjectOfType<CarSpawner>(true));
  _guestManager = InterfaceRef<VisitorHandOver>::Of(VisitorHandOver::Find());
  _carParkModelManager = Ref<CarParkModelManager>(World::Current().FindObjectOfType<CarParkModelManager>(true));

  // A node listed twice keeps its first place and takes the later backing-out node.
  listNodeCarParkIds.clear();
  for (const SlotIDCarParckDataList& group : slotIdDataLists)
    for (const CarSlotID& id : group.carSlotIds) {
      auto it = std::find_if(listNodeCarParkIds.begin(), listNodeCarParkIds.end(),
                             [&](const auto& entry) { return entry.first == id.nodeID; });
      if (it == listNodeCarParkIds.end()) {
        listNodeCarParkIds.emplace_back(id.nodeID, id.backwardNodeID);
      } else {
        it->second = id.backwardNodeID;
      }
    }

  // The places keep the order of the data, and the front one is the place that Admission serves.
  _slotWaitingCarLine = std::make_shared<Line>(slotIdWatingLineData.isClosed);
  for (int node : slotIdWatingLineData.slotDataList) {
    _slotWaitingCarLine->slots.push_back(
        std::make_shared<Slot>(Ref<AbstractMovingObject>(), node, false, false, false, _slotWaitingCarLine));
    _slotWaitingCarLine->AddFreePlace();
  }
}

void CarParkController::Start() {
  AbstractContruction::Start();
  _admission = Stream::EveryUpdate().Subscribe([this](long) { Admission(); }, Id());
  CreateSlotFromData();
  OpenSlotOnStart();

  // The scenery of the spaces bought in earlier sessions.
  const int a = GameDataManager::GetAmountCarSpacing();
  if (CarParkModelManager* scenery = _carParkModelManager.Get()) {
    // Replays the purchases on the scenery, with one call for each step that the stored number of
    // spaces has reached.
    for (int step : kTreeSteps)
      if (a >= step) scenery->DisableTreeAndRock();
    if (a >= kBasementSceneryAt) {
      scenery->DisableBasementRock();
      scenery->ActiveRoofBasement();
    }
  }
}

// Ends the per-frame admission together with the car park.
void CarParkController::OnDestroy() { _admission.Dispose(); }

// Builds one space for each listed node. Their order matters later: OpenSlotOnStart opens from the
// front, and OpenGroundSlots takes the first one still locked.
void CarParkController::CreateSlotFromData() {
  carParkLine = std::make_shared<CarParkLine>();
  for (const auto& [node, backward] : listNodeCarParkIds)
    carParkLine->slots.push_back(
        std::make_shared<CarSlot>(Ref<AbstractMovingObject>(), node, false, true, false, backward));
}

// Serves both a newly bought space and one whose car has left, so it resets the car and all the
// flags; any one left set would make CheckConditionOfCarSlot refuse the space.
void CarParkController::OpenCarSlot(CarSlot& slot) {
  slot.movingObject.Reset();
  slot.isObjectInNode = false;
  slot.isReserved = false;
  slot.isLocked = false;
}

// Splits the stored number of spaces between ground and basement. With 20 ground nodes, 12 spaces
// open the first 12 nodes, while 25 open all 20 and leave 5 for the basement counter.
void CarParkController::OpenSlotOnStart() {
  const int a = GameDataManager::GetAmountCarSpacing();
  const int n = static_cast<int>(carParkLine->slots.size());
  _totalCurrentOpenedSpace = a;
  CarParkModelManager* scenery = _carParkModelManager.Get();
  const int ground = std::clamp(a, 0, n);
  for (int i = 0; i < ground; ++i) {
    OpenCarSlot(*carParkLine->slots[static_cast<size_t>(i)]);
    if (scenery) scenery->ShowFencesSlot();
  }
  if (n < a) {
    _basementSlot = a - n;
    if (scenery) scenery->DisableBasementRock();
    _isOpenedBasement = true;
  }
}

// --- Places -----------------------------------------------------------------------------------------

bool CarParkController::CheckConditionOfCarSlot(const CarSlot& slot) {
  // All four marks must be clear. A car that no longer exists fails Alive, yet its space stays
  // taken through the other flags until OpenCarSlot resets it.
  return !slot.isLocked && !slot.isReserved && !slot.movingObject.Alive() && !slot.isObjectInNode;
}

bool CarParkController::HasEmptySlot() {
  if (_basementSlot > 0) return true;
  // The line is null until Start has built it, and an admission tick before that must find no
  // space.
  if (!carParkLine) return false;
  return std::any_of(carParkLine->slots.begin(), carParkLine->slots.end(),
                     [](const auto& s) { return CheckConditionOfCarSlot(*s); });
}

std::shared_ptr<CarSlot> CarParkController::GetEmptyCarSlotOnGround() const {
  if (!carParkLine) return nullptr;
  // Gathers the free spaces before drawing one at random, so cars spread over the ground instead
  // of filling it in node order. Null tells the caller that the ground is full.
  std::vector<std::shared_ptr<CarSlot>> free;
  for (const auto& s : carParkLine->slots)
    if (CheckConditionOfCarSlot(*s)) free.push_back(s);
  if (free.empty()) return nullptr;
  return free[static_cast<size_t>(Random::Default().Range(0, static_cast<int>(free.size())))];
}

std::shared_ptr<CarSlot> CarParkController::GetFirstCarSlot() const {
  std::shared_ptr<CarSlot> last;
  if (carParkLine)
    for (const auto& s : carParkLine->slots)
      if (CheckConditionOfCarSlot(*s)) last = s;
  return last;
}

// Returns a new slot that belongs to no line; car spaces are handed out by
// GetEmptyCarSlotOnGround.
std::shared_ptr<Slot> CarParkController::GetEmptySlotOnGround() { return std::make_shared<Slot>(); }

void CarParkController::IncreaseBasementSpace() { ++_basementSlot; }

// Closes the ground to new cars. Parked cars keep their slot reference, and the basement counter
// is not touched.
void CarParkController::LockAllSlot() {
  if (!carParkLine) return;
  for (auto& s : carParkLine->slots) {
    s->isLocked = true;
    s->isReserved = true;
  }
}

void CarParkController::StarToCountParkingFee() { MessageBus::Current().Send(ConstString::CarIn); }

void CarParkController::AddDelay(float seconds, std::function<void()> action) {
  // Bound to the car park: nothing runs once it is gone.
  Scheduler::Current().AddTimer(Id(), "CarParkDelay", seconds, -1, true, std::move(action));
}

// --- Arrival and admission --------------------------------------------------------------------------

namespace {

// Seats the new car's visitors at the end of the frame in which it joined the line.
Routine SeatVisitorsAtEndOfFrame(VisitRef<Car> trip, InterfaceRef<VisitorHandOver> flow) {
  // The car may be gone after the wait, so it is looked up again instead of being kept as a
  // pointer.
  co_await EndOfFrame();
  Car* car = trip.Get();
  if (!car) co_return;
  if (VisitorHandOver* manager = flow.Get()) manager->SpawnGuestOnCar(car);
}

}  // namespace

void CarParkController::GotoWaitingLine(Car* car) {
  if (!car) return;
  std::shared_ptr<Slot> place;
  // Takes the first place without a living car, counted from the head of the line.
  for (auto& s : _slotWaitingCarLine->slots)
    if (!s->movingObject.Alive()) {
      place = s;
      break;
    }
  if (!place) {
    // No place to wait in: the car would stand nowhere with its visitors, so it goes back at once.
    Log::Info("The car park's waiting line is full; the car goes back to the pool");
    ReturnCarToPool(car);
    return;
  }
  VisitRef<Car> trip(car);
  std::weak_ptr<Slot> weak = place;
  // Reserved before the drive begins, so another car arriving meanwhile picks a different place.
  place->Reserve(Ref<AbstractMovingObject>(car));
  // On arrival the place must still hold this very car. If the line has moved up in the meantime,
  // the place may belong to another car, which must not be marked as standing there.
  car->GotoPoint(place->nodeId, [trip, weak] {
    auto s = weak.lock();
    if (Car* c = trip.Get(); s && c && s->movingObject == c) s->Arrive();
  });
  StartRoutine(this, SeatVisitorsAtEndOfFrame(trip, _guestManager));
}

// Admits at most one car per frame, and only once the head car stands at its node and a space is
// free. AdmitHeadCar empties the front place, and the re-order that follows brings the next car up
// to it.
void CarParkController::Admission() {
  if (!_slotWaitingCarLine || _slotWaitingCarLine->slots.empty()) return;
  if (!_slotWaitingCarLine->slots.front()->isObjectInNode || !HasEmptySlot()) return;
  AdmitHeadCar();
  ReOrderLine(_slotWaitingCarLine);
  propertyhasEmptySlot.Set(true);
  // Fullness is tested when the delay ends, not now: a space freed in the meantime keeps the
  // property true.
  AddDelay(kBarrierCloseDelay, [this] {
    if (!HasEmptySlot()) propertyhasEmptySlot.Set(false);
  });
}

void CarParkController::AdmitHeadCar() {
  std::shared_ptr<Slot> head = _slotWaitingCarLine->slots.front();
  Car* car = dynamic_cast<Car*>(head->movingObject.Get());
  if (!car) {
    // The head car is gone: its place is freed by the re-order that follows.
    CleanSlot(*head);
    return;
  }
  // The ground comes first, and the basement is used only when no ground space is free. Admission
  // has already checked that one of the two has room.
  if (std::shared_ptr<CarSlot> slot = GetEmptyCarSlotOnGround()) {
    ParkOnGround(car, slot);
  } else if (_basementSlot > 0) {
    ParkInBasement(car);
  }
  CleanSlot(*head);
}

void CarParkController::ParkOnGround(Car* car, const std::shared_ptr<CarSlot>& slot) {
  VisitRef<Car> trip(car);
  Ref<CarParkController> self(this);
  std::weak_ptr<CarSlot> weak = slot;
  // Marked at once, so a car admitted in the next frame takes another place.
  slot->movingObject = Ref<AbstractMovingObject>(car);
  slot->isObjectInNode = true;
  slot->isReserved = true;
  // The drive can outlast the park, the space or the car, so the callback holds none of them alive
  // and gives up if one is missing.
  car->GotoPoint(slot->nodeId, [self, trip, weak] {
    CarParkController* park = self.Get();
    auto place = weak.lock();
    Car* c = trip.Get();
    if (!park || !place || !c) return;
    MessageBus::Current().Send(ConstString::CarIn);
    if (CarShakeAnimation* shake = c->ShakeAnimation()) shake->PauseShakeAnim();
    CarSeatingController* seating = c->SeatingController();
    std::vector<Ref<Guest>> seated;
    if (seating) seated = seating->GetListGuest();
    // The first seated visitor counts as the driver. It must know its space before the flow takes
    // it over, because TakeVisitor later finds the car through that slot.
    if (!seated.empty())
      if (Guest* driver = seated.front().Get()) {
        driver->Info().IsFromBasement = false;
        driver->Info().CarSlot = place;
      }
    if (seating) seating->ReleaseGuest();
    if (VisitorHandOver* flow = park->_guestManager.Get()) flow->TakeDownGuestFromCar(seated, c);
  });
}

void CarParkController::ParkInBasement(Car* car) {
  VisitRef<Car> trip(car);
  Ref<CarParkController> self(this);
  // Counted down at dispatch, not on arrival. With 1 space left the counter drops to 0, so the
  // next frame cannot promise the same space again; SpawnCarFromBasementAndGoAway adds it back.
  --_basementSlot;
  car->GotoPoint(basementCarInNodeId.number, [self, trip] {
    CarParkController* park = self.Get();
    Car* c = trip.Get();
    if (!park || !c) return;
    MessageBus::Current().Send(ConstString::CarIn);
    CarSeatingController* seating = c->SeatingController();
    std::vector<Ref<Guest>> seated;
    if (seating) {
      // Copied before ClearList, which would otherwise leave no visitors to hand over.
      seated = seating->GetListGuest();
      seating->ReleaseGuest();
      seating->ClearList();
    }
    // The driver learns where its car is before it walks off: a visitor turned away at once (no
    // entrance) must already know to fetch its car at the basement.
    if (!seated.empty())
      if (Guest* driver = seated.front().Get()) driver->Info().IsFromBasement = true;
    // The visitors are handed over without a car, as this one goes back to the pool right after.
    if (VisitorHandOver* flow = park->_guestManager.Get()) flow->TakeDownGuestFromCar(seated, nullptr);
    ReturnCarToPool(c);
  });
}

// --- Leaving ----------------------------------------------------------------------------------------

void CarParkController::CarGoAway(Car* car, const std::shared_ptr<CarSlot>& carSlot, Guest* guest) {
  if (!car) {
    Log::Error("A driver left without a car; the driver goes back to the pool");
    if (VisitorHandOver* flow = _guestManager.Get(); flow && guest) flow->ReturnPool(guest);
    return;
  }
  // Only a car from a ground space has to back out. A null carSlot stands for a basement car,
  // which drives straight to the exit.
  CarBackWardController* backward =
      carSlot ? car->gameObject()->GetComponentInChildren<CarBackWardController>(true) : nullptr;
  Transform* pivot = backward ? backward->CarBackwardParent() : nullptr;
  Car* reversed = pivot ? pivot->gameObject()->GetComponent<Car>() : nullptr;
  if (carSlot) {
    // This covers ground cars only; SpawnCarFromBasementAndGoAway seats its driver before it calls
    // here.
    if (CarSeatingController* seating = car->SeatingController(); seating && guest)
      seating->PushGuestOnCarWhenGoAway(guest);
    if (!reversed)
      Log::Error("The car \"{}\" cannot back out (no backward pivot with a car)", car->gameObject()->name());
  }
  if (carSlot && backward && reversed) {
    // The pivot has a Car of its own, and that one does the reversing drive. The parents are
    // therefore switched before it sets off, and switched back on arrival before the car itself
    // drives to the exit.
    backward->ChangeToBackwardParent();
    MessageBus::Current().Send(kCarStartBackwardEvent, Car::Payload(car));
    VisitRef<Car> trip(car);
    Ref<CarBackWardController> pivots(backward);
    Ref<CarParkController> self(this);
    reversed->GotoPoint(carSlot->backwardNodeId, [self, pivots, trip] {
      CarParkController* park = self.Get();
      Car* c = trip.Get();
      if (!park || !c) return;
      if (CarBackWardController* b = pivots.Get()) b->ChangeToForwardParent();
      MessageBus::Current().Send(kCarStopBackwardEvent, Car::Payload(c));
      park->DriveToExit(c);
    });
  } else {
    DriveToExit(car);
  }
  // Sent when the car sets off, whether it backs out or drives straight away, and not when it
  // reaches the exit.
  MessageBus::Current().Send(ConstString::CarOut);
}

void CarParkController::DriveToExit(Car* car) {
  VisitRef<Car> trip(car);
  Ref<CarParkController> self(this);
  car->GotoPoint(goAwayNodeId.number, [self, trip] {
    CarParkController* park = self.Get();
    if (Car* c = trip.Get(); park && c) park->ArriveAtExit(c);
  });
}

// The seated list is copied first, since ClearList comes before the end. The driver, first in the
// list, returns to the visitor flow before the car goes back to its pool.
void CarParkController::ArriveAtExit(Car* car) {
  CarSeatingController* seating = car->SeatingController();
  std::vector<Ref<Guest>> seated;
  if (seating) {
    seated = seating->GetListGuest();
    seating->ReleaseGuest();
  }
  if (!seated.empty())
    if (Guest* driver = seated.front().Get())
      if (VisitorHandOver* flow = _guestManager.Get()) flow->ReturnPool(driver);
  if (seating) seating->ClearList();
  ReturnCarToPool(car);
}

// Called for a driver who wants to leave. The basement mark decides between spawning a car and
// using the one in the remembered space; if that space or car is missing, CarGoAway receives null
// and sends the driver back to the pool.
void CarParkController::TakeVisitor(Guest* guest) {
  if (!guest) return;
  if (guest->Info().IsFromBasement) {
    SpawnCarFromBasementAndGoAway(guest);
    return;
  }
  std::shared_ptr<CarSlot> place = guest->Info().CarSlot;
  Car* car = place ? place->movingObject.As<Car>().Get() : nullptr;
  if (car)
    if (CarAnimationBase* top = car->gameObject()->GetComponentInChildren<CarAnimationBase>()) top->PlayBackAnimation();
  CarGoAway(car, place, guest);
  // Comes last, because OpenCarSlot drops the car reference and CarGoAway still reads the space's
  // backing-out node.
  if (place) OpenCarSlot(*place);
}

void CarParkController::SpawnCarFromBasementAndGoAway(Guest* guest) {
  // The space is given back before the spawn is tried, so a failed spawn does not cost the park a
  // basement space.
  ++_basementSlot;
  ObjectPool* pools = ObjectPool::Current();
  Graphway* road = _carPath.Get();
  GameObject* go = nullptr;
  if (pools && road) go = pools->Spawn(ConstString::Car, road->GetNodePositon(basementCarOutNodeId.number));
  Car* car = go ? go->GetComponentInChildren<Car>(true) : nullptr;
  if (!car) {
    Log::Error("No car for a driver leaving the basement; the driver goes back to the pool");
    // An object may have been spawned without a Car inside it, and it would stay in the scene if
    // it were not returned here.
    if (go) pools->Despawn(go);
    if (VisitorHandOver* flow = _guestManager.Get(); flow && guest) flow->ReturnPool(guest);
    return;
  }
  if (CarSeatingController* seating = car->SeatingController(); seating && guest)
    seating->PushGuestOnCarWhenGoAway(guest);
  CarGoAway(car, nullptr, guest);
}

// --- Bought spaces ----------------------------------------------------------------------------------

void CarParkController::OpenBasement(bool roofLater) {
  // Callers test this flag first, so the basement is opened once and later purchases only raise
  // the counter.
  _isOpenedBasement = true;
  if (CarParkModelManager* scenery = _carParkModelManager.Get()) scenery->DisableBasementRock();
  if (roofLater)
    AddDelay(kRoofDelay, [this] {
      if (CarParkModelManager* scenery = _carParkModelManager.Get()) scenery->ActiveRoofBasement();
    });
}

void CarParkController::UpgradeParkingSpace(int numberIncrease) {
  // The total is raised before the comparison. With a ground limit of 20 and 18 spaces open,
  // buying 2 gives 20 and stays on the ground, while buying 4 gives 22 and adds 4 to the basement.
  _totalCurrentOpenedSpace += numberIncrease;
  if (CarParkModelManager* scenery = _carParkModelManager.Get()) scenery->DisableTreeAndRock();
  const int maxOnGround = GameDataManager::Assets().carParkContent->maxSpacingOnGround;
  if (_totalCurrentOpenedSpace > maxOnGround) {
    // The whole increase of the upgrade that passes the ground goes to the basement.
    if (!_isOpenedBasement) OpenBasement(true);
    _basementSlot += numberIncrease;
    return;
  }
  // The spaces open only after the delay, so until then HasEmptySlot does not count them.
  AddDelay(kOpenGroundDelay, [this, numberIncrease] { OpenGroundSlots(numberIncrease); });
}

// Opens locked spaces in line order until the count is met or none is left. With 4 bought and 3
// locked, the loop stops at k = 4 with opened at 3, and the last one goes to the basement.
void CarParkController::OpenGroundSlots(int count) {
  int opened = 0;
  for (int k = 1; k <= count; ++k) {
    auto it =
        std::find_if(carParkLine->slots.begin(), carParkLine->slots.end(), [](const auto& s) { return s->isLocked; });
    if (it == carParkLine->slots.end()) break;
    OpenCarSlot(**it);
    ++opened;
    // The delay grows with k, so the fences appear one after another although the spaces open
    // together.
    AddDelay(static_cast<float>(k) * kFenceStep, [this] {
      if (CarParkModelManager* scenery = _carParkModelManager.Get()) scenery->ShowFencesSlot();
    });
  }
  if (opened < count) {
    // The ground has fewer places than the data promises: the bought spaces wait in the basement.
    Log::Error("The car park has no locked ground place left for {} bought spaces; they go to the basement",
               count - opened);
    if (!_isOpenedBasement) OpenBasement(true);
    _basementSlot += count - opened;
  }
}

}  // namespace cretacea
