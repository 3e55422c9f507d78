// The park manager on the HUD of a small park: the data store, the economy, audio, the scene helper and
// the sprite catalogue, the HUD and the manager built as the park builds them, with a count of every
// message the manager sends or hears and lookups of its rows by attraction kind.
#pragma once

#include "HudTestBase.h"

#include "constructions/IslandData.h"
#include "core/GameDataAssets.h"
#include "core/SpriteManager.h"
#include "platform/ui/Image.h"
#include "scenes/BackupParkManagerPopup.h"
#include "ui/BuildNewGameUI.h"
#include "ui/ListMarketingCampaignData.h"
#include "ui/ThemeParkManagerInfoPopup.h"

#include <map>
#include <string>

namespace cretacea::test {

class ParkManagerTest : public HudTest {
 protected:
  // The small park with named islands and the four campaigns, the first one 2.5 minutes long.
  static GameDataAssets Park() {
    GameDataAssets a = SmallPark();
    a.islandData->lstIslandData[0].title = "island_1";
    a.islandData->lstIslandData[1].title = "island_2";
    a.lstMarketingCampaignData->lstMarketingCampaignData = {{"campaign_newspaper", 20, 2.5, 0},
                                                            {"campaign_radio", 40, 10, 0},
                                                            {"campaign_tv", 60, 20, 0},
                                                            {"campaign_smartphone", 100, 30, 0}};
    return a;
  }

  ThemeParkManagerInfoPopup* MakeManager(double money = 0, Switches switches = Switches()) {
    DeveloperSetting::SetOverride(false);
    FinishedTutorial();
    MakeStore(Park(), switches);
    GameDataManager::SetTotalMoney(money);
    {
      BuildScope build;
      MakeEconomy();
      CreateObject("AudioManager")->AddComponent<AudioManager>();
      CreateObject("Master")->AddComponent<Master>();
      CreateObject("SpriteManager")->AddComponent<SpriteManager>();
      hudObject = BuildBackupHud();
      BuildParkManagerPopup();
    }
    host.Step();
    for (const char* name : {"BuildNewConstruction", "ClosePopupConstruction", "EventOpenRatePopup",
                             "TimeSpawnCarChange", "UpdateStatusProfit"})
      MessageBus::Current().AddListener(name, [this, name](const Message&) { ++count[name]; });
    manager = World::Current().FindObjectOfType<ThemeParkManagerInfoPopup>(true);
    return manager;
  }

  static BuildNewGameUI* Row(ConstructionType type) {
    for (BuildNewGameUI* row : World::Current().FindObjectsOfType<BuildNewGameUI>(true))
      if (row->gameInParkData.constructionType == type) return row;
    ADD_FAILURE() << "no row for " << ToString(type);
    return nullptr;
  }
  static bool Shown(const char* name) {
    GameObject* go = Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go && go->activeInHierarchy();
  }
  static std::string Text(const char* name) {
    Label* l = LabelOf(name);
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text() : "?";
  }
  static void Open(ConstructionType type) { MessageBus::Current().Send("OpenPopupConstruction_", type); }

  ThemeParkManagerInfoPopup* manager = nullptr;
  std::map<std::string, int> count;
};

}  // namespace cretacea::test
