// The park's main house: every so often its cashier walks to the ticket booth of each built attraction,
// picks up a money bag at each and brings them home, where one more money pack shows, up to what the
// player's progress toward the next island allows. A picture of the income: it credits nothing.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"

#include <vector>

namespace cretacea {

class AbstractPlayableConstruction;
class Cashier;
class GameObject;
class PlayableContructionManager;
class Transform;

class MainHouseController : public Component {
 public:
  int endNodeID = 489;    // scene: the footpath node at the house door
  int beginNodeID = 490;  // scene: where the cashier waits between walks
  std::vector<Ref<GameObject>> moneyPacks;         // scene: shown one per walk
  std::vector<Ref<GameObject>> cashiermoneyPacks;  // scene: shown one per booth visited
  Ref<Cashier> cashier;                            // scene
  Ref<Transform> moneyEffectSpawnPos;              // scene
  float secondDelayPerJob = 600.f;                 // scene: seconds between walks
  float secondDelayDisableMoney = 60.f;            // scene; nothing reads it

  void Awake() override;
  void Start() override;

  // Starts a walk at once, whether or not one is in progress.
  void StartGoCollectMoney();
  bool isGoing() const { return _isGoing; }
  // The booths still to visit on the current walk.
  size_t BoothsLeft() const { return _playableConstructions.size(); }

 private:
  void Visit();
  void GoHome();
  void ShowOneMoreMoneyPack();

  Ref<PlayableContructionManager> _playableContructionManager;
  std::vector<Ref<AbstractPlayableConstruction>> _playableConstructions;
  bool _isGoing = false;
  // Raised at each walk: the arrivals and the 1-s waits of a walk that was started over do nothing.
  unsigned _walk = 0;
  Subscription _interval;
};

}  // namespace cretacea
