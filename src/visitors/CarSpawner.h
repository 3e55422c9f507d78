// Produces the visitors' cars: one from the pool "Car" at the spawn point before the first frame and
// then one each interval, handed to the car park's waiting line while it has a free place.
#pragma once

#include "platform/bus/Message.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

#include <memory>

namespace cretacea {

class Car;
class CarParkController;
class Line;
class Transform;

class CarSpawner : public Component {
 public:
  Ref<Transform> _carParent;
  // Seconds between two cars; a change applies from the next wait on.
  float delaySpawnCar = 60.f;
  // The spawn point (scene).
  Ref<Transform> carPosSpawn;
  Ref<CarParkController> _carParkController;
  // Cars are produced only once the tutorial is done.
  bool isTutorialShowed = false;
  Vec3 _positionCarSpawn{0.f};
  // The car park's waiting line; its free-place counter gates the production.
  std::shared_ptr<Line> line;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Takes a car and hands it to the car park.
  void Spawn();
  // A car from the pool at the spawn point, or nullptr (tutorial not done, waiting line full, no car).
  Car* SpawnCar();
  // Waits the interval of game time, then spawns, for as long as the spawner lives.
  static Routine StartSpawnCarLoop(Ref<CarSpawner> spawner);
  // The tutorial's scripted car has been handed over: cars come from now on.
  void DisableTutorial() { isTutorialShowed = true; }
  // "TimeSpawnCarChange" (a float of seconds).
  void CallbackTimeSpawnCarChange(const Message& message);

 private:
  RoutineHandle _spawnLoop;
};

}  // namespace cretacea
