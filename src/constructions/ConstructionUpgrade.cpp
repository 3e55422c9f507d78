// Upgrade visuals: the pieces on at start and those switched on by each paid level.
#include "constructions/ConstructionUpgrade.h"

#include "constructions/ConstructionHooks.h"
#include "constructions/UpgradeType.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// The stored level comes from the park-spacing level for the car park and from the ticket-price
// level for other kinds. Awake uses it to switch on the pieces already due, and the upgrade
// handler falls back to it when a message carries no int.
int ConstructionUpgrade::CurrentLevel() const {
  if (_constructionType == ConstructionType::CAR_PARK) return GameDataManager::currentLevelParkSpacing();
  return GameDataManager::GetLevelTicketPriceGame(_constructionType);
}

void ConstructionUpgrade::Awake() {
  ConstructionHooks::EnableFireWork();
  MessageBus::Current().AddListener(
      ToString(_constructionType) + ToString(UpgradeType::_UPGRADE_TICKET_PRICE_SUCCESS),
      [this](const Message& m) {
        int level = 0;
        if (auto v = m.GetInt()) {
          level = *v;
        } else {
          level = CurrentLevel();
          Log::Error("\"{}\" came without its level; the stored level {} is used", m.name, level);
        }
        // Pieces up to the level itself came on earlier, so a message with level 4 switches on
        // just those of level 5.
        for (const SubObject& s : _subObjects)
          if (s.level == level + 1)
            if (GameObject* go = s.subObject.Get()) {
              ConstructionHooks::EnableFireWork();
              go->SetActive(true);
            }
      },
      Id());
  const int level = CurrentLevel();
  // With a stored level of 3, pieces of level 4 and below come on.
  for (const SubObject& s : _subObjects)
    if (s.level - 1 <= level)
      if (GameObject* go = s.subObject.Get()) go->SetActive(true);
}

}  // namespace cretacea
