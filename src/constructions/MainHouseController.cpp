// The cashier's walk from the house to the booths and back, and the house's money packs.
#include "constructions/MainHouseController.h"

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/Cashier.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/PlayableContructionManager.h"
#include "core/EconomyManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace cretacea {
namespace {

// Runs the cashier's round as a chain of callbacks. The interval starts a walk, Visit heads for
// the front booth of a list, and each arrival drops that booth and calls Visit again after a wait.
// An empty list leads to GoHome, which trades the carried bags for a house pack and sends the
// cashier back to wait. Only then does a finished round clear _isGoing and let the interval start
// another.
const Vec3 kMoneyEffectOffset{0.f, 2.f, 0.f};
// The house shows its packs in eighths of the way to the next island.
constexpr int kEconomySteps = 8;
constexpr double kBagDelay = 1.0;

void SetShown(const std::vector<Ref<GameObject>>& objects, bool shown) {
  for (const Ref<GameObject>& r : objects)
    if (GameObject* go = r.Get()) go->SetActive(shown);
}

}  // namespace

void MainHouseController::Awake() {
  _playableContructionManager =
      Ref<PlayableContructionManager>(World::Current().FindObjectOfType<PlayableContructionManager>(true));
  Ref<MainHouseController> self(this);
  _interval = Stream::Interval(secondDelayPerJob).Subscribe(
      [self](long) {
        // A tick during a walk is dropped, not queued; the next walk waits for a later tick.
        if (MainHouseController* h = self.Get(); h && !h->_isGoing) h->StartGoCollectMoney();
      },
      Id());
}

void MainHouseController::Start() {
  // Both lists must start hidden, because packs and bags are added by looking for the first
  // inactive one.
  SetShown(moneyPacks, false);
  SetShown(cashiermoneyPacks, false);
}

void MainHouseController::StartGoCollectMoney() {
  _isGoing = true;
  ++_walk;
  _playableConstructions.clear();
  // Walks over a copy, so an attraction built meanwhile waits for the next round.
  if (const PlayableContructionManager* m = _playableContructionManager.Get())
    _playableConstructions = m->playableContructions;
  Visit();
}

void MainHouseController::Visit() {
  Cashier* walker = cashier.Get();
  if (!walker) {
    Log::Warning("The main house \"{}\" has no cashier; no walk", name());
    _isGoing = false;
    return;
  }
  // A booth whose attraction is gone is passed by.
  while (!_playableConstructions.empty() && !_playableConstructions.front().Get())
    _playableConstructions.erase(_playableConstructions.begin());
  // Also true at once when nothing is built: the cashier still goes home and may add a pack.
  if (_playableConstructions.empty()) {
    GoHome();
    return;
  }
  const auto& booth = _playableConstructions.front().Get()->NodeData().ticketBoothNode;
  if (!booth) {
    Log::Warning("An attraction of the walk has no ticket-booth node; the cashier passes it by");
    _playableConstructions.erase(_playableConstructions.begin());
    // The recursion ends because the list has just become one shorter.
    Visit();
    return;
  }
  Ref<MainHouseController> self(this);
  const unsigned walk = _walk;
  walker->GotoPoint(booth->number, [self, walk] {
    MainHouseController* h = self.Get();
    if (!h || h->_walk != walk) return;
    if (!h->_playableConstructions.empty()) h->_playableConstructions.erase(h->_playableConstructions.begin());
    Scheduler::Current().AddTimer(h->Id(), "CashierBag", kBagDelay, -1, true, [self, walk] {
      MainHouseController* house = self.Get();
      if (!house || house->_walk != walk) return;
      // Shows the first hidden bag. With 3 bags and 5 booths, the last two booths add nothing.
      for (const Ref<GameObject>& r : house->cashiermoneyPacks)
        if (GameObject* bag = r.Get(); bag && !bag->activeSelf()) {
          bag->SetActive(true);
          break;
        }
      house->Visit();
    });
  });
}

void MainHouseController::GoHome() {
  Cashier* walker = cashier.Get();
  if (!walker) return;
  Ref<MainHouseController> self(this);
  const unsigned walk = _walk;
  walker->GotoPoint(endNodeID, [self, walk] {
    MainHouseController* h = self.Get();
    if (!h || h->_walk != walk) return;
    SetShown(h->cashiermoneyPacks, false);
    h->ShowOneMoreMoneyPack();
    if (Cashier* c = h->cashier.Get())
      c->GotoPoint(h->beginNodeID, [self, walk] {
        if (MainHouseController* house = self.Get(); house && house->_walk == walk) house->_isGoing = false;
      });
    // Runs at the door, not at the waiting node; without a spawn point the house's own position
    // serves.
    const Transform* at = h->moneyEffectSpawnPos.Get();
    ConstructionHooks::ShowMoneyEffect((at ? at->position() : h->transform()->position()) + kMoneyEffectOffset);
  });
}

void MainHouseController::ShowOneMoreMoneyPack() {
  // With 5 packs and a state of 3, only packs 0 to 2 can be shown. Packs already showing stay when
  // the state falls.
  const int limit = std::min(EconomyManager::GetStateEconomy(kEconomySteps), static_cast<int>(moneyPacks.size()));
  for (int i = 0; i < limit; ++i)
    if (GameObject* pack = moneyPacks[static_cast<size_t>(i)].Get(); pack && !pack->activeSelf()) {
      pack->SetActive(true);
      return;
    }
}

}  // namespace cretacea
