// A milestone row: its level, its bonus and its icon.
#include "ui/ItemMultiplier.h"

#include "constructions/GameInParkData.h"
#include "core/Common.h"
#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstddef>
#include <string>

namespace cretacea {
namespace {

template <class T>
T* Child(GameObject& root, const char* name) {
  GameObject* go = root.FindChildByName(name);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void ItemMultiplier::InitData(const GameInParkData& record) {
  GameObject& root = *gameObject();
  Label* level = Child<Label>(root, "LevelTxt");
  Label* bonus = Child<Label>(root, "LevelMultiplierTxt");
  GameObject* iconObj = root.FindChildByName("IconImg");
  Image* icon = iconObj ? iconObj->GetComponent<Image>() : nullptr;
  const MultiplierData& m = record.multiplierData;
  auto show = [&](const std::string& levelText, const std::string& bonusText) {
    if (level) level->SetText(levelText);
    if (bonus) bonus->SetText(bonusText);
  };
  if (index < 0) {
    show("1", Common::iconMoney);
    if (iconObj) iconObj->SetActive(false);
    return;
  }
  const auto i = static_cast<std::size_t>(index);
  if (i >= m.lstLevelDevelopment.size() || i >= m.lstMultiplier.size()) {
    // A row past the attraction's stages (an attraction with fewer milestones) shows nothing.
    Log::Warning("Milestone row {} has no stage in the data of {}", index, ToString(record.constructionType));
    show("", "");
    if (iconObj) iconObj->SetActive(false);
    return;
  }
  show(std::to_string(m.lstLevelDevelopment[i]), Common::iconMoney + "+" + std::to_string(m.lstMultiplier[i]) + "%");
  // The stored level (one below the shown one) is compared: the icon comes one upgrade after the bar
  // has passed the milestone.
  const bool reached = GameDataManager::GetLevelTicketPriceGame(record.constructionType) >= m.lstLevelDevelopment[i];
  if (iconObj) iconObj->SetActive(reached);
  if (reached && icon && i < m.lstIcon.size()) icon->SetSprite(m.lstIcon[i]);
}

}  // namespace cretacea
