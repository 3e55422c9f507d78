// The one owner of the player's progress: static values mirrored in the preference store, the park's data
// assets, derived questions about the park, the periodic save and the island reset.
#pragma once

#include "core/AdsType.h"
#include "core/ConstructionType.h"
#include "core/GameDataAssets.h"
#include "core/QuestType.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace cretacea {

struct GameInParkData;  // constructions/GameInParkData.h
class Prefs;

// Properties read as `GameDataManager::totalMoney()` and are set with `GameDataManager::SetTotalMoney(v)`.
// Setters write their key at once, except the money and the three values kept in memory
// (`currentLevelParkSpacing`, `currentLevelQuestParkSpacing`, `timeUserPlayInDay`), which SaveData writes.
class GameDataManager final : public Component, public GameDataAssets {
 public:
  // The kept copy.
  static GameDataManager* Instance();
  // The attractions unlocked by the owned islands (duplicates kept).
  static std::vector<GameInParkData> LstGameInParkAvailable;

  // Scene switches: the tutorial counts as done and the stored flag is neither read nor acted on...
  bool isDisableTutorial = false;
  // ... or the main tutorial counts as done without reading the stored flag.
  bool isPassTutorial1 = false;

  // Runs before every other creation step of the park scene: it clears the message bus.
  static constexpr int kExecutionOrder = INT_MIN;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // Loads every progress value from the store (the erase of an unfinished first run included).
  void GetAllData();
  // Starts the save routine on this component: save now, then every 30 s of game time.
  void SaveAllData();
  // Writes the four periodically saved values and flushes the store.
  static void SaveData();
  // The makers' erase: deletes every stored key; nothing is saved again until the next load, so the
  // park scene that is loaded next starts from an empty store.
  static void DeleteAllData();

  // The data assets of the kept copy (empty records while there is none).
  static const GameDataAssets& Assets();

  // --- Progress properties --------------------------------------------------------------------------
  // The money; reads as 1.79769313486231E+300 while Common::IsInfinityMoney is set. Setting it sends
  // "EventTotalMoneyChange"; a value that is not finite is refused (logged, the old money stays).
  static double totalMoney();
  static void SetTotalMoney(double value);
  static int totalGold();
  // Writes "TotalGold" and sends "EventTotalGemChange".
  static void SetTotalGold(int value);
  static int currentAmountIsland();
  // Writes "CurrentAmountIsland", then rebuilds the unlocked attractions.
  static void SetCurrentAmountIsland(int value);
  static int currentAmountEntranceTicket();
  static void SetCurrentAmountEntranceTicket(int value);
  static int currentAmountEntranceTicketQuest();
  static void SetCurrentAmountEntranceTicketQuest(int value);
  static int currentLevelParkSpacing();
  static void SetCurrentLevelParkSpacing(int value);  // kept in memory
  static int currentLevelQuestParkSpacing();
  static void SetCurrentLevelQuestParkSpacing(int value);  // kept in memory
  static int currentLevelRestroom();
  static void SetCurrentLevelRestroom(int value);
  static int currentToilet();
  static void SetCurrentToilet(int value);
  static bool isUpgradeSecurityCamera();
  static void SetIsUpgradeSecurityCamera(bool value);
  static bool isUpgradeSecurityGuard();
  static void SetIsUpgradeSecurityGuard(bool value);
  static bool isMarketingCampaignRunning();
  static void SetIsMarketingCampaignRunning(bool value);
  static int idMarketingCampaignRunning();
  static void SetIdMarketingCampaignRunning(int value);
  // Dates are texts in the form of DateText.
  static const std::string& timeStartMarketingCampaign();
  static void SetTimeStartMarketingCampaign(const std::string& value);
  static const std::string& timeExitApp();
  static void SetTimeExitApp(const std::string& value);
  static int currentCameraMoveToShip();
  static void SetCurrentCameraMoveToShip(int value);
  static int amountUserViewAds();
  static void SetAmountUserViewAds(int value);
  static int amountUserViewAdsInDay();
  static void SetAmountUserViewAdsInDay(int value);
  static const std::string& timeOpenApp();
  static void SetTimeOpenApp(const std::string& value);
  static int timeOpenDay();
  static void SetTimeOpenDay(int value);
  static int timeUserPlayInDay();
  static void SetTimeUserPlayInDay(int value);  // kept in memory
  static int timeEventUserPlay();
  static void SetTimeEventUserPlay(int value);
  static int amountTapBuildingFishing();
  static void SetAmountTapBuildingFishing(int value);
  static int amountOpenPopupRate();
  static void SetAmountOpenPopupRate(int value);
  static int amountSubmitRate();
  static void SetAmountSubmitRate(int value);
  static bool isRated();
  static void SetIsRated(bool value);
  static bool isSoundOn();
  static void SetIsSoundOn(bool value);
  static bool isMusicOn();
  static void SetIsMusicOn(bool value);
  static const std::string& fpsSetting();
  static void SetFpsSetting(const std::string& value);
  static const std::string& language();
  static void SetLanguage(const std::string& value);
  static bool isTutorialShowed();
  static void SetIsTutorialShowed(bool value);
  static bool isTutorialBuildNewGameShowed();
  static void SetIsTutorialBuildNewGameShowed(bool value);
  static bool isTutorialBuildNewIslandShowed();
  static void SetIsTutorialBuildNewIslandShowed(bool value);
  static bool isSkipTut();
  static void SetIsSkipTut(bool value);
  static bool isShowedNotificationBuildingSkipTut();
  static void SetIsShowedNotificationBuildingSkipTut(bool value);
  static bool isShowedNotificationCarParkSkipTut();
  static void SetIsShowedNotificationCarParkSkipTut(bool value);
  static bool isShowedNotificationTicketSkipTut();
  static void SetIsShowedNotificationTicketSkipTut(bool value);
  static bool isShowedNotificationGameSkipTut();
  static void SetIsShowedNotificationGameSkipTut(bool value);

  // --- Keyed accessors (the key is composed on every call; setters write at once) -------------------
  static int GetLevelTicketPriceGame(ConstructionType type);
  static void SetLevelTicketPriceConstruction(ConstructionType type, int level);
  static int GetLevelQuestTicketPriceGame(ConstructionType type);
  static void SetLevelQuestTicketPriceConstruction(ConstructionType type, int level);
  static int GetLevelSeatConstruction(ConstructionType type);
  static void SetLevelSeatConstruction(ConstructionType type, int level);
  static int GetLevelSeatQuestConstruction(ConstructionType type);
  static void SetLevelSeatQuestConstruction(ConstructionType type, int level);
  static int GetLevelQueueConstruction(ConstructionType type);
  static void SetLevelQueueConstruction(ConstructionType type, int level);
  static int GetLevelQueueQuestConstruction(ConstructionType type);
  static void SetLevelQueueQuestConstruction(ConstructionType type, int level);
  static int GetVisitorConstruction(ConstructionType type);
  static void SetVisitorConstruction(ConstructionType type, int count);
  static int GetVisitorQuestConstruction(ConstructionType type);
  static void SetVisitorQuestConstruction(ConstructionType type, int count);
  // True until the attraction is first built.
  static bool GetIsFirstBuildConstruction(ConstructionType type);
  static void SetIsFirstBuildConstruction(ConstructionType type);  // writes 0
  // Always true for ROLLER_COASTER: it stands from the first run.
  static bool IsGameBuilded(ConstructionType type);
  static void SetStateBuildNewGame(ConstructionType type);  // writes 1
  static int GetLevelEntranceTicket(int booth);
  static void SetLevelEntranceTicket(int booth, int level);
  static int GetLevelQuestEntranceTicket(int booth);
  static void SetLevelQuestEntranceTicket(int booth, int level);
  static int GetLevelQuest(ConstructionType type, QuestType quest);
  static void SetLevelQuest(ConstructionType type, QuestType quest, int level);
  static int GetAmountUserViewAds(AdsType ads);
  static void SetAmountUserViewAds(AdsType ads, int count);

  // --- Derived queries ------------------------------------------------------------------------------
  // The first attraction record of the type; nullptr when the data has none.
  static const GameInParkData* GetGameInParkDataFromConstructionType(ConstructionType type);
  // The built attractions, in data order.
  static std::vector<const GameInParkData*> GetListGameInParkActive();
  static int GetDefaultSeatsConstruction(ConstructionType type);
  static int GetAmountSeatsUpgradeConstruction(ConstructionType type);
  static int GetAmountSeatConstruction(ConstructionType type);
  // The number of seat levels: the seat upgrades plus 1.
  static int GetTotalSeatsOfConstruction(ConstructionType type);
  static int GetDefaultQueueConstruction(ConstructionType type);
  static int GetAmountQueueUpgradeConstruction(ConstructionType type);
  static int GetAmountQueueConstruction(ConstructionType type);
  // Parking spaces bought.
  static int GetAmountCarSpacing();
  static int GetAmountCarUpgrade();
  // The price of the next parking level; none past the last level (the popup shows the maximum).
  static std::optional<double> GetPriceUpgradeCarParkSpacing();
  static int GetAmountUserInShip();
  static void CalculatorListGameAvailableIsland();
  // The island reset that an island purchase runs before it reloads the park.
  static void ClearAllStateBuildNewIsLand();

  // Stored counts and levels are read into the range the data allows before anything counts with them.
  // Counts the data does not end (visitors, quest levels, boosts taken, gold, figures' fragments) stop at
  // the count cap, far beyond play and far from the end of the int range; levels and park counts whose
  // data authors no entries stop at the level cap, so what is multiplied or looped over by them stays
  // small.
  static constexpr int kStoredCountCap = 1'000'000'000;
  static constexpr int kStoredLevelCap = 10'000;
  // The int stored under `key` within lo..hi: a value outside is read as the nearest end, one that is
  // not a whole number as `def`, each with one error line naming the key for the session; an absent key
  // gives `def`.
  static int ReadStoredCount(const std::string& key, int def, int lo, int hi);

  // Back to the values at process start.
  static void ResetProcessState();

 private:
  Routine IeSaveData();
  void SaveOnLeaving();
  static Prefs& Store();
};

}  // namespace cretacea
