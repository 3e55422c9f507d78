// A food stand: opening with its attraction, selling by chance, handing over the food item.
#include "constructions/AbstractFoodConstruction.h"

#include "constructions/AdditionalConstructionManager.h"
#include "constructions/Food.h"
#include "core/Util.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/World.h"
#include "visitors/Guest.h"
#include "visitors/Seat.h"

namespace cretacea {

void AbstractFoodConstruction::Awake() {
  _additionalConstructionManager =
      Ref<AdditionalConstructionManager>(World::Current().FindObjectOfType<AdditionalConstructionManager>(true));
  // The listener is registered under this stand's Id, and the handler captures the stand itself.
  MessageBus::Current().AddListener(
      "OnBuildConstruction", [this](const Message& m) { CallbackBuildConstruction(m); }, Id());
}

void AbstractFoodConstruction::CallbackBuildConstruction(const Message& message) {
  auto type = message.Get<ConstructionType>();
  // The message is sent for every kind of construction, so a stand reacts only to the type set in
  // its own data.
  if (!type || *type != extraConstructionData.constructionType) return;
  _isAvailable = true;
  if (AdditionalConstructionManager* manager = _additionalConstructionManager.Get())
    manager->AddConstructionToList(this);
}

void AbstractFoodConstruction::ExecuteLogic(Guest* guest, Callback callback) {
  const bool holdsFood = guest && guest->gameObject()->GetComponentInChildren<Food>(true) != nullptr;
  const bool buys = guest && Util::IsCanOccurWithPercentage(extraConstructionData.percentage) && !holdsFood;
  // The counter stays empty both when the visitor does not buy and when the stand has no counter
  // nodes. Either way the callback runs at once, so the visitor is never left without a next step.
  auto counter = buys ? Util::RandomElement(extraConstructionData.nodeIdDatas) : std::nullopt;
  if (buys && !counter) Log::Error("The food stand \"{}\" has no counter node", gameObject()->name());
  if (!counter) {
    if (callback) callback();
    return;
  }
  // The visit number, not the guest pointer, is carried through the walk and the wait. Each step
  // gets its visitor afresh and is dropped if that visit has ended meanwhile.
  const uint64_t visit = BeginVisit(guest);
  const float wait = extraConstructionData.delaySecondToGetFood;
  WalkTo(visit, *counter, [this, visit, wait, callback](Guest*) {
    Later(visit, wait, [this, visit, callback](Guest* g) {
      GiveFood(g);
      // The visit is closed before the callback, because the callback may send the visitor on to
      // another stop at once.
      EndVisit(visit);
      if (callback) callback();
    });
  });
}

void AbstractFoodConstruction::GiveFood(Guest* guest) {
  Seat* hand = guest->gameObject()->GetComponentInChildren<Seat>(true);
  // Without a hand, a pool or a spawned item the visitor simply gets nothing; ExecuteLogic still
  // ends the visit and runs the callback.
  if (!hand) return;
  ObjectPool* pools = ObjectPool::Current();
  if (!pools) return;
  GameObject* food = pools->Spawn(extraConstructionData.nameOfFoodPrefab, hand->transform()->position());
  if (food) food->transform()->SetParent(hand->transform(), true);
}

}  // namespace cretacea
