// The park a returning player opens: parked cars and their visitors already inside.
#include "visitors/InitGuestAndCar.h"

#include "constructions/CarParkController.h"
#include "constructions/CarParkLine.h"
#include "core/ConstString.h"
#include "core/GameDataManager.h"
#include "core/Util.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "visitors/Car.h"
#include "visitors/CarAnimationBase.h"
#include "visitors/CarShakeAnimation.h"
#include "visitors/CarSlot.h"
#include "visitors/Guest.h"
#include "visitors/GuestManager.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GuestPath.h"

#include <algorithm>
#include <cstdint>

namespace cretacea {

// Fills the park of a player who is past the tutorial, one second after Start. The two counting
// functions turn the number of parking places and a percentage into cars and visitors per car.
// Spawn then puts cars on randomly drawn free places, and a second after each car SpawnGuests adds
// its visitors at stroll nodes and hands them to the visitor flow. The shared CarSlot ties the
// steps together: it holds the car, and the first visitor keeps it as the driver.
int InitGuestAndCar::CarCount(int places, int percentage) {
  // With 30 places at 20 percent the clamp gives 24, and 24 * 20 / 100 rounds down to 4 cars; 4
  // places give none.
  const int64_t count = std::clamp(places, 0, kMaxPlaces);
  return static_cast<int>(count * percentage / 100);
}

int InitGuestAndCar::GuestsPerCar(int places, int percentage) {
  const int cars = CarCount(places, percentage);
  if (cars <= 0) return 0;
  // Both divisions round down: 24 places at 20 percent give 1920 / 300 = 6 visitors, so 1 for each
  // of 4 cars. Only the car count is capped, so 30 places give 8 visitors and 2 per car. The
  // 64-bit product keeps large inputs from overflowing.
  return static_cast<int>((static_cast<int64_t>(places) * percentage * 4 / 300) / cars);
}

void InitGuestAndCar::Awake() {
  _carParkController = Ref<CarParkController>(World::Current().FindObjectOfType<CarParkController>(true));
  _carGraphway = Ref<Graphway>(GraphOf<CarPath>());
  _guestGraphway = Ref<Graphway>(GraphOf<GuestPath>());
}

void InitGuestAndCar::Start() {
  if (!GameDataManager::isTutorialShowed()) return;
  Ref<InitGuestAndCar> self(this);
  Util::DelayFromSecond(1.f, [self] {
    if (InitGuestAndCar* fill = self.Get()) fill->Spawn();
  });
}

// Books the place and marks it occupied in one step, because the car appears on its node instead
// of driving there.
void InitGuestAndCar::ReservedCarSlot(CarSlot& carSlot, Car* car) {
  carSlot.movingObject = Ref<AbstractMovingObject>(car);
  carSlot.isReserved = true;
  carSlot.isObjectInNode = true;
}

void InitGuestAndCar::Spawn() {
  const int places = GameDataManager::GetAmountCarSpacing();
  const int count = std::clamp(places, 0, kMaxPlaces);
  int cars = CarCount(places, percentage);
  if (cars <= 0) return;
  // Kept in a member because SpawnGuests reads it a second later, after this call has returned.
  numberGuestPerCar = GuestsPerCar(places, percentage);

  CarParkController* park = _carParkController.Get();
  Graphway* road = _carGraphway.Get();
  ObjectPool* pool = ObjectPool::Current();
  if (!park || !park->ParkLine() || !road || !pool) {
    Log::Error("The park's first cars need the car park, the car road and the pools; none is placed");
    return;
  }

  // Only places free at this moment take a car, and never more cars than there are such places.
  std::vector<std::shared_ptr<CarSlot>> candidates;
  const auto& ground = park->ParkLine()->slots;
  for (size_t i = 0; i < ground.size() && static_cast<int>(i) < count; ++i)
    if (ground[i] && CarParkController::CheckConditionOfCarSlot(*ground[i])) candidates.push_back(ground[i]);
  cars = std::min(cars, static_cast<int>(candidates.size()));

  for (int i = 0; i < cars && !candidates.empty(); ++i) {
    const size_t pick = static_cast<size_t>(Random::Default().Range(0, static_cast<int>(candidates.size())));
    std::shared_ptr<CarSlot> place = candidates[pick];
    // A drawn place leaves the list, so a later turn cannot put a second car on it.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    const GwNode* node = road->nodes.Find(place->nodeId);
    if (!node) {
      Log::Error("The car road has no parking node {}; no car is placed there", place->nodeId);
      // A skipped place still uses up one of the `cars` turns, so the park then starts with fewer
      // cars.
      continue;
    }
    GameObject* go = pool->Spawn(ConstString::Car, node->position, node->Quaternion);
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (!car) {
      Log::Error("The pool \"Car\" gave no car for the park's first cars");
      // An object without a Car goes back to the pool, or it would stay in the scene with nothing
      // to manage it.
      if (go) pool->Despawn(go);
      continue;
    }
    if (CarAnimationBase* top = go->GetComponentInChildren<CarAnimationBase>()) top->DoAnimation(nullptr);
    MessageBus::Current().Send(ConstString::CarIn);
    Ref<InitGuestAndCar> self(this);
    VisitRef<Car> trip(car);
    Util::DelayFromSecond(1.f, [self, trip, place] {
      InitGuestAndCar* fill = self.Get();
      Car* c = trip.Get();
      // The car must still stand on its place for the same visit.
      if (!fill || !c || place->movingObject.Get() != c) return;
      fill->SpawnGuests(trip.ref(), place);
    });
    if (CarShakeAnimation* shake = car->ShakeAnimation()) shake->PauseShakeAnim();
    // The delayed step above compares movingObject with its car, so the place must be booked by
    // the time that second is over.
    ReservedCarSlot(*place, car);
  }
}

// Gives one parked car its visitors. Each draws its stroll node independently, so two visitors may
// start on the same node.
void InitGuestAndCar::SpawnGuests(Ref<Car>, std::shared_ptr<CarSlot> place) {
  const std::vector<int>& nodes = _slotIdRandomNode.slotDataList;
  Graphway* paths = _guestGraphway.Get();
  ObjectPool* pool = ObjectPool::Current();
  GuestManager* flow = GuestManager::Instance();
  if (numberGuestPerCar <= 0) return;
  if (nodes.empty() || !paths || !pool || !flow) {
    Log::Error("The park's first visitors need stroll nodes, the footpaths, the pools and the visitor flow");
    return;
  }
  bool first = true;
  for (int i = 0; i < numberGuestPerCar; ++i) {
    const int nodeId = nodes[static_cast<size_t>(Random::Default().Range(0, static_cast<int>(nodes.size())))];
    GameObject* go = pool->Spawn(ConstString::Guest, paths->GetNodePositon(nodeId), Math::Identity());
    Guest* guest = go ? go->GetComponent<Guest>() : nullptr;
    if (!guest) {
      Log::Error("The pool \"Guest\" gave no visitor for the park's first visitors");
      if (go) pool->Despawn(go);
      continue;
    }
    // The flag is cleared only once a visitor really came out of the pool, so if the first spawn
    // fails, the next visitor becomes the driver.
    if (first) {
      guest->Info().CarSlot = place;
      guest->Info().IsDriver = true;
      guest->Info().IsFromBasement = false;
      first = false;
    }
    // Passes over the car park and the entrance: the visitor goes straight to choosing
    // attractions. The driver's details are set before this, so the flow already finds them.
    flow->GetListPlayableConstruction(guest);
  }
}

}  // namespace cretacea
