// Attraction upgrade listener.
#include "constructions/GameInParkUpgrade.h"

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/UpgradeType.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// Finds the attraction on its own object and subscribes three listeners that forward upgrade
// messages to it. Each message name is the construction type's text followed by the upgrade type's
// text, so attractions of other types don't react. Without an attraction nothing is subscribed.
void GameInParkUpgrade::Start() {
  AbstractPlayableConstruction* a = gameObject()->GetComponent<AbstractPlayableConstruction>();
  _abstractPlayableConstruction = Ref<AbstractPlayableConstruction>(a);
  if (!a) return;
  _constructionType = a->constructionType;
  // The names are built once, so constructionType must be final by now; FerrisWheel, for one, sets
  // it in its constructor.
  const std::string type = ToString(_constructionType);
  Ref<AbstractPlayableConstruction> target(a);
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      type + ToString(UpgradeType::_UPGRADE_TICKET_PRICE_SUCCESS),
      [target](const Message& m) {
        if (auto* p = target.Get()) p->CallbackUpgradeSuccess(m);
      },
      Id());
  bus.AddListener(
      type + ToString(UpgradeType::_UPGRADE_SEATING),
      [target](const Message&) {
        if (auto* p = target.Get()) p->CallbackUpgradeSeating();
      },
      Id());
  bus.AddListener(
      type + ToString(UpgradeType::_UPGRADE_QUEUE),
      [target](const Message&) {
        if (auto* p = target.Get()) p->CallbackUpgradeQueue();
      },
      Id());
}

}  // namespace cretacea
