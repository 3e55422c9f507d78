// The stream of arriving cars.
#include "visitors/CarSpawner.h"

#include "constructions/CarParkController.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/World.h"
#include "visitors/Car.h"
#include "visitors/Line.h"

#include <cmath>

namespace cretacea {

namespace {

// Feeds cars into the car park on a timer. Awake reads the interval, the tutorial flag and the
// spawn position, and Start spawns once and then launches a loop that waits and calls Spawn again.
// Spawn gets a pooled car from SpawnCar and hands it to the park's waiting line. Both writers of
// delaySpawnCar in this code pass the value through this check first, because NaN, infinity, zero
// or a negative number is no interval the loop could wait.
bool UsableDelay(float seconds) { return std::isfinite(seconds) && seconds > 0.f; }

}  // namespace

void CarSpawner::Awake() {
  _carParkController = Ref<CarParkController>(World::Current().FindObjectOfType<CarParkController>(true));
  _carParent = Ref<Transform>(CreateObject("Car Parent")->transform());
  float delay = EconomyManager::GetTimeSpawnCar();
  if (UsableDelay(delay)) {
    // A rejected value leaves the field as it was, which is 60 s unless something else has set it.
    delaySpawnCar = delay;
  } else {
    Log::Error("The car spawn interval {} is unusable; one car every {} s", delay, delaySpawnCar);
  }
  isTutorialShowed = GameDataManager::isTutorialShowed();
  if (Transform* t = carPosSpawn.Get()) {
    _positionCarSpawn = t->position();
  } else {
    Log::Error("The car spawner has no spawn point; cars start at the origin");
  }
}

void CarSpawner::Start() {
  if (CarParkController* park = _carParkController.Get()) {
    line = park->slotWaitingCarLine();
  } else {
    Log::Error("The car spawner finds no car park; no car comes");
  }
  // Comes after the line is fetched, because SpawnCar gives nothing while line is null.
  Spawn();
  MessageBus::Current().AddListener(
      ConstString::TimeSpawnCarChange, [this](const Message& m) { CallbackTimeSpawnCarChange(m); }, Id());
  _spawnLoop = StartDispatcherRoutine(StartSpawnCarLoop(Ref<CarSpawner>(this)));
}

void CarSpawner::OnDestroy() { _spawnLoop.Stop(); }

Routine CarSpawner::StartSpawnCarLoop(Ref<CarSpawner> spawner) {
  while (true) {
    CarSpawner* s = spawner.Get();
    if (!s) co_return;
    // The interval is read at the start of each wait; a change applies from the next one.
    const double wait = s->delaySpawnCar;
    co_await Seconds(wait);
    // The spawner may have been destroyed during the wait, so the pointer taken before it must not
    // be reused.
    s = spawner.Get();
    if (!s) co_return;
    s->Spawn();
  }
}

Car* CarSpawner::SpawnCar() {
  if (!isTutorialShowed) return nullptr;
  if (!line || line->currentAvailableSlot.Value() <= 0) return nullptr;
  ObjectPool* pool = ObjectPool::Current();
  GameObject* go = pool ? pool->Spawn(ConstString::Car, _positionCarSpawn, Math::Identity()) : nullptr;
  if (!go) return nullptr;
  Car* car = go->GetComponent<Car>();
  if (!car) {
    Log::Error("The pool \"Car\" gave \"{}\", which is no car", go->name());
    // The object goes back to the pool and car stays null, so the caller sees an ordinary "no
    // car".
    pool->Despawn(go);
  }
  return car;
}

void CarSpawner::Spawn() {
  Car* car = SpawnCar();
  if (!car) return;
  if (CarParkController* park = _carParkController.Get()) {
    park->GotoWaitingLine(car);
  } else if (ObjectPool* pool = ObjectPool::Current()) {
    // With no car park to receive it, the car returns to the pool instead of standing at the spawn
    // point.
    pool->Despawn(car->gameObject());
  }
}

void CarSpawner::CallbackTimeSpawnCarChange(const Message& message) {
  std::optional<float> seconds = message.GetFloat();
  if (!seconds || !UsableDelay(*seconds)) {
    Log::Error("\"TimeSpawnCarChange\" without a usable number of seconds; the interval stays {} s", delaySpawnCar);
    return;
  }
  // A change from 60 to 30 that comes 20 s into a wait leaves that wait at 60 s; the following one
  // takes 30 s.
  delaySpawnCar = *seconds;
}

}  // namespace cretacea
