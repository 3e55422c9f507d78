// The data store: loading, saving, the erase of an unfinished first run and the island reset.
#include "core/GameDataManager.h"

#include "boosts/AdsBoosterData.h"
#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/RestroomData.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/DateText.h"
#include "core/EconomyManager.h"
#include "core/NumberText.h"
#include "core/StoredKey.h"
#include "ui/ListMarketingCampaignData.h"
#include "platform/bus/MessageBus.h"
#include "platform/clock/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace cretacea {
namespace {

// Money as the makers' unlimited-money switch shows it.
constexpr double kInfinityMoney = 1.79769313486231E+300;
// Money, the two parking levels and the play time of the day reach the store only through
// SaveData, so a process that ends without a leaving event can lose up to this much of them.
constexpr float kSaveIntervalSeconds = 30.f;

// The progress values as the store's defaults give them on a first run.
struct Progress {
  // GetAllData names its own default for each key, so a changed default has to change there too;
  // the 200 here is also kFirstRunMoney in ReadMoney.
  double totalMoney = 200;
  int totalGold = 0;
  int currentAmountIsland = 1;
  int currentAmountEntranceTicket = 1;
  int currentAmountEntranceTicketQuest = 1;
  int currentLevelParkSpacing = 0;
  int currentLevelQuestParkSpacing = 0;
  int currentLevelRestroom = 1;
  int currentToilet = 1;
  bool isUpgradeSecurityCamera = false;
  bool isUpgradeSecurityGuard = false;
  bool isMarketingCampaignRunning = false;
  int idMarketingCampaignRunning = 0;
  std::string timeStartMarketingCampaign;
  std::string timeExitApp;
  int currentCameraMoveToShip = 0;
  int amountUserViewAds = 0;
  int amountUserViewAdsInDay = 0;
  std::string timeOpenApp;
  int timeOpenDay = 0;
  int timeUserPlayInDay = 0;
  int timeEventUserPlay = 0;
  int amountTapBuildingFishing = 0;
  int amountOpenPopupRate = 0;
  int amountSubmitRate = 0;
  bool isRated = false;
  bool isSoundOn = true;
  bool isMusicOn = true;
  std::string fpsSetting;
  std::string language;
  bool isTutorialShowed = false;
  bool isTutorialBuildNewGameShowed = false;
  bool isTutorialBuildNewIslandShowed = false;
  bool isSkipTut = false;
  bool isShowedNotificationBuildingSkipTut = false;
  bool isShowedNotificationCarParkSkipTut = false;
  bool isShowedNotificationTicketSkipTut = false;
  bool isShowedNotificationGameSkipTut = false;
};

// One set for the whole process, not one per manager. The static properties read and write it, so
// it outlives a scene change and is shared by the kept copy and a later one.
Progress gProgress;
// The store holds this process's values (the first load has run), so a reload may save them first.
bool gLoaded = false;
// The makers' erase ran: nothing is written back until the next load.
bool gEraseRequested = false;
// The last save did not reach the file.
bool gSaveFailing = false;

// The constant exists only so that its initializer runs at program start and hooks the reset into
// the engine; nothing reads its value.
const bool kResetRegistered = [] {
  Engine::OnReset(&GameDataManager::ResetProcessState);
  return true;
}();

std::string NowText() { return DateText::Format(WallClock::Current().Now()); }

// The keys whose stored value was found outside its range this session: each is named once.
std::set<std::string, std::less<>> gReportedKeys;

// The largest count or level the store may hold: the data's last entry where it authors any (never below
// `lo`), else the level cap.
int UpTo(int lo, long long last, bool authored) {
  // Without authored entries there is no end to hold a value to, so the general cap applies. With
  // them, a last entry of 0 and a `lo` of 1 still gives 1, which keeps the range from being empty.
  if (!authored) return GameDataManager::kStoredLevelCap;
  return static_cast<int>(std::clamp<long long>(last, lo, GameDataManager::kStoredLevelCap));
}

// The levels of an attraction end where its lists end.
const GameInParkData* DataOf(ConstructionType type) { return GameDataManager::GetGameInParkDataFromConstructionType(type); }
// With milestones ending at 25 the stored level may reach 24. Only the last milestone is looked
// at, so the list has to rise for that to be the top. An attraction without a record or milestones
// gets the level cap.
int TicketPriceLevels(ConstructionType type) {
  const GameInParkData* d = DataOf(type);
  const std::vector<int>* marks = d ? &d->multiplierData.lstLevelDevelopment : nullptr;
  // The shown level is one past the stored one, and the last milestone is the last level.
  return UpTo(0, marks && !marks->empty() ? static_cast<long long>(marks->back()) - 1 : 0, marks && !marks->empty());
}
// Each price buys one level on top of level 0, so four prices allow stored levels 0 to 4.
int SeatLevels(ConstructionType type) {
  const GameInParkData* d = DataOf(type);
  const auto n = d ? d->LevelUpgradeData.lstPriceUpgradeSeatsData.size() : 0;
  return UpTo(0, static_cast<long long>(n), n > 0);
}
int QueueLevels(ConstructionType type) {
  const GameInParkData* d = DataOf(type);
  const auto n = d ? d->LevelUpgradeData.lstPriceUpgradeQueue.size() : 0;
  return UpTo(0, static_cast<long long>(n), n > 0);
}
// A booth with MaxLevel 10 stores 0 to 9. An index outside the list counts as having no levels,
// which gives the level cap instead of reading past the end.
int BoothLevels(int booth) {
  const auto& booths = GameDataManager::Assets().ticketBuildingData->lstTicketBuilding;
  const int levels = booth >= 0 && booth < static_cast<int>(booths.size()) ? booths[static_cast<size_t>(booth)].MaxLevel : 0;
  return UpTo(0, static_cast<long long>(levels) - 1, levels > 0);
}
// Takes a type it does not use so that it fits the place of the other limits in the keyed accessor
// macro, which calls Last(type).
int AnyCount(ConstructionType) { return GameDataManager::kStoredCountCap; }

// No range check here: this serves the build flags, which are compared with 0 or 1 at once. Counts
// and levels go through ReadStoredCount.
int ReadInt(const std::string& key, int def) { return PrefsService::Current().GetInt(key, def); }
void WriteInt(const std::string& key, int value) { PrefsService::Current().SetInt(key, value); }
void WriteFlag(const std::string& key, bool value) { PrefsService::Current().SetInt(key, value ? 1 : 0); }
void WriteText(const std::string& key, const std::string& value) { PrefsService::Current().SetString(key, value); }

// A stored date that does not parse gives the key's default, with an error line.
std::string ReadDate(Prefs& p, const std::string& key, const std::string& def) {
  // Read whatever kind it is stored as, so a number in a date key is named too.
  std::optional<std::string> stored = p.ValueAsText(key);
  // An absent key is the normal state of a first run, so it gives the default without an error
  // line.
  if (!stored) return def;
  const std::string& text = *stored;
  // Parse also refuses dates beyond the moments the clock can count (before 1678 or after 2262), so a
  // date far in the future cannot make a time away of centuries.
  if (text == def || DateText::Parse(text)) return text;
  Log::Error("Stored date \"{}\" = \"{}\" is not readable; using \"{}\"", key, text, def);
  return def;
}

// The money as stored: its text, or the number a file holds under another kind (an int, a real, bytes);
// never below nothing.
double ReadMoney(Prefs& p) {
  // Used both when no money is stored and when the stored text is not a number, so an unreadable
  // amount is treated as a first run's.
  constexpr double kFirstRunMoney = 200;
  std::optional<std::string> text = p.ValueAsText(ConstString::TotalMoney);
  if (!text) return kFirstRunMoney;
  std::optional<double> money = NumberText::Parse(*text);
  if (!money) {
    Log::Error("Stored \"TotalMoney\" = \"{}\" is not a number; using {}", *text, kFirstRunMoney);
    return kFirstRunMoney;
  }
  // A negative amount is still a number, so it is pulled up to the nearest allowed one: "-50"
  // gives 0, while "abc" has already given 200 above.
  if (*money < 0) {
    Log::Error("Stored \"TotalMoney\" = {} is below nothing; using 0", *text);
    return 0;
  }
  return *money;
}

SceneSingleton<GameDataManager> s_instance;
}  // namespace

// Reads a number and holds it to its range. With a range of 0 to 9 and a default of 0, a stored 12
// gives 9, a stored text gives 0, and a missing key gives 0 without an error line. The corrected
// value is only returned, not written back, so the store keeps the old one until a setter replaces
// it.
int GameDataManager::ReadStoredCount(const std::string& key, int def, int lo, int hi) {
  // std::clamp needs its lower bound not above its upper one, so a range such as 1 to 0 becomes 1
  // to 1.
  hi = std::max(lo, hi);
  std::optional<int> stored = PrefsService::Current().FindInt(key);
  if (stored && *stored >= lo && *stored <= hi) return *stored;
  // FindInt comes back empty both for a missing key and for a value that is no whole number.
  // HasKey tells the two apart, since only the second deserves an error line.
  const bool present = stored || PrefsService::Current().HasKey(key);
  if (!present) return def;
  const int used = stored ? std::clamp(*stored, lo, hi) : def;
  // insert reports true only the first time a key is added. The keyed getters read the store on
  // each call, so without this one bad value would fill the log.
  if (gReportedKeys.insert(key).second) {
    if (stored)
      Log::Error("Stored \"{}\" = {} is outside {} to {}; using {}", key, *stored, lo, hi, used);
    else
      Log::Error("Stored \"{}\" holds no whole number; using {}", key, used);
  }
  return used;
}

GameDataManager* GameDataManager::Instance() { return s_instance.Get(); }
// Holds its own records, rebuilt by CalculatorListGameAvailableIsland. A pointer or reference into
// it does not survive a load or a change of the island count.
std::vector<GameInParkData> GameDataManager::LstGameInParkAvailable;

Prefs& GameDataManager::Store() { return PrefsService::Current(); }

// Puts the process back to the state before the first load. With gLoaded false, SaveData writes
// nothing until GetAllData has run again, so these defaults cannot replace stored progress.
void GameDataManager::ResetProcessState() {
  gProgress = Progress{};
  gLoaded = false;
  gEraseRequested = false;
  gSaveFailing = false;
  gReportedKeys.clear();
  LstGameInParkAvailable.clear();
}

const GameDataAssets& GameDataManager::Assets() {
  // Shared and kept for the whole process, so the returned reference stays valid even when there
  // is no manager. Otherwise the reference leads into the kept manager and lasts only as long as
  // it does.
  static const GameDataAssets empty;
  return Instance() ? static_cast<const GameDataAssets&>(*Instance()) : empty;
}

// Keeps the first copy across scenes. A later copy has its own object destroyed, but the rest of
// the method still runs for it, so the bus is emptied and the shared progress is loaded again in
// both cases.
void GameDataManager::Awake() {
  if (Instance() && Instance() != this) {
    Destroy(gameObject());
    // A reload: what was earned since the last periodic save, and what the step that reloads wrote
    // through the properties, would be lost to the reload below.
    SaveData();
  } else {
    // Has to come before GetAllData, which takes its limits from Assets(), and Assets() answers
    // through the kept copy.
    s_instance.Set(this);
    World::Current().DontDestroyOnLoad(gameObject());
  }
  // Whatever subscribed before this point is dropped, so listeners of the new scene have to
  // subscribe after this Awake.
  MessageBus::Current().ClearMessages();
  MessageBus::Current().ClearListeners();
  // The close buttons of the previous park scene are gone with it.
  Common::LstBtnClose.clear();
  // The load comes first because SaveData refuses to write until it has finished. The saving loop
  // started next then has real values to store.
  GetAllData();
  SaveAllData();
}

void GameDataManager::OnApplicationPause(bool paused) {
  // Only the leaving side of the event saves; coming back changes nothing here. Focus below works
  // the same way.
  if (paused) SaveOnLeaving();
}

void GameDataManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveOnLeaving();
}

void GameDataManager::OnApplicationQuit() { SaveOnLeaving(); }

// SaveData checks the load and the erase itself, but the time of leaving is stored before it is
// called, so the same checks are needed here to keep that time out of a store that was just
// erased.
void GameDataManager::SaveOnLeaving() {
  // One save per event, by the kept copy only: the time of leaving first, so the flush holds it too.
  if (Instance() != this || !gLoaded || gEraseRequested) return;
  EconomyManager::StoreTimeExitApp();
  SaveData();
}

void GameDataManager::GetAllData() {
  Prefs& p = Store();
  Progress& g = gProgress;
  // The tutorial switches set the flag in memory only and skip the erase below, so they leave the
  // stored flag as it was.
  if (isDisableTutorial) g.isTutorialShowed = true;

  // A player who left before the main tutorial ended starts again from an empty store.
  if (isDisableTutorial) {
  } else if (isPassTutorial1) {
    g.isTutorialShowed = true;
  } else {
    g.isTutorialShowed = p.GetInt(ConstString::IsTutoriaShowed, 0) == 1;
    // Comes before the reads below, so they find no keys and give first-run values. It empties the
    // entire store, settings such as sound and language included. It also applies to a reload
    // within a session: until the flag is stored as 1, each load that reaches this line starts
    // over.
    if (!g.isTutorialShowed) p.DeleteAll();
  }

  // Only a stored 1 reads as true; anything but 0 or 1 is named once (a text gives the default).
  auto flag = [&](const std::string& key, bool def) {
    // For a flag that is on by default, such as IsSoundOn, a stored 2 reads as off and a stored
    // text as on, each with one error line; a missing key reads as on without one.
    const std::optional<int> stored = p.FindInt(key);
    if (stored && (*stored == 0 || *stored == 1)) return *stored == 1;
    if (!stored && !p.HasKey(key)) return def;
    const bool used = stored ? false : def;
    if (gReportedKeys.insert(key).second)
      Log::Error("Stored flag \"{}\" is neither 0 nor 1; using {}", key, used ? 1 : 0);
    return used;
  };
  // Counts with no end in the data.
  auto integer = [&](const std::string& key, int def) { return ReadStoredCount(key, def, 0, kStoredCountCap); };
  // Counts and levels the data ends: from `lo` to the last authored entry.
  auto bounded = [&](const std::string& key, int def, int lo, long long last, bool authored) {
    // UpTo turns the last authored entry into the upper limit, and ReadStoredCount then pulls the
    // stored value into it, so data that has become shorter lowers a saved level instead of
    // leaving it past the end of its list.
    return ReadStoredCount(key, def, lo, UpTo(lo, last, authored));
  };
  const GameDataAssets& data = Assets();
  const auto islands = static_cast<long long>(data.islandData->lstIslandData.size());
  const auto booths = static_cast<long long>(data.ticketBuildingData->lstTicketBuilding.size());
  // Past the last car-park level the last one applies; the popup shows it as the maximum.
  const auto parkLevels = static_cast<long long>(data.carParkContent->lstCarEntranceDataUpgrade.size());
  const RestroomData& restroom = data.restroomData;
  // The smaller of the two limits counts: with MaxToilet 6 but only five prices, at most 5 toilets
  // are read.
  const long long toilets =
      std::min<long long>(restroom.MaxToilet, static_cast<long long>(restroom.LstPriceToilet.size()));
  const auto campaigns = static_cast<long long>(data.lstMarketingCampaignData->lstMarketingCampaignData.size());

  g.isTutorialBuildNewGameShowed = flag(ConstString::IsTutoriaBuildNewGameShowed, false);
  g.isTutorialBuildNewIslandShowed = flag(ConstString::IsTutoriaBuildNewIslandShowed, false);
  // Levels index the list, so their last value is one less than its size: four entries allow 0 to
  // 3. Booths and islands further down are counts and may equal the size.
  g.currentLevelParkSpacing = bounded(ConstString::CurrentParkSpacing, 0, 0, parkLevels - 1, parkLevels > 0);
  g.currentLevelQuestParkSpacing = bounded(ConstString::CurrentParkSpacingQuest, 0, 0, parkLevels - 1, parkLevels > 0);
  g.timeUserPlayInDay = integer(ConstString::TimeUserPlayInDay, 0);
  g.timeEventUserPlay = integer(ConstString::TimeEventUserPlay, 0);
  g.timeOpenDay = integer(ConstString::TimeOpenDay, 0);
  g.fpsSetting = p.GetString(ConstString::FpsSetting, "");
  g.amountOpenPopupRate = integer(ConstString::AmountOpenPopupRate, 0);
  g.amountSubmitRate = integer(ConstString::AmountSubmitRate, 0);
  g.isUpgradeSecurityCamera = flag(ConstString::IsUpgradeSecurityCamera, false);
  g.isSkipTut = flag(ConstString::IsSkipTut, false);
  g.isShowedNotificationBuildingSkipTut = flag(ConstString::IsShowedNotificationBuildingSkipTut, false);
  g.isShowedNotificationCarParkSkipTut = flag(ConstString::IsShowedNotificationCarParkSkipTut, false);
  g.isShowedNotificationTicketSkipTut = flag(ConstString::IsShowedNotificationTicketSkipTut, false);
  g.isShowedNotificationGameSkipTut = flag(ConstString::IsShowedNotificationGameSkipTut, false);
  g.isUpgradeSecurityGuard = flag(ConstString::IsUpgradeSecurityGuard, false);
  g.isRated = flag(ConstString::IsRated, false);
  g.isMarketingCampaignRunning = flag(ConstString::IsMarketingCampaignRunning, false);
  g.isSoundOn = flag(ConstString::IsSoundOn, true);
  g.isMusicOn = flag(ConstString::IsMusicOn, true);
  // The first booth and the first island are the park's from the start.
  g.currentAmountEntranceTicket = bounded(ConstString::CurrentAmountEntranceTicket, 1, 1, booths, booths > 0);
  g.currentCameraMoveToShip = integer(ConstString::CurrentCameraMoveToShip, 0);
  g.currentAmountEntranceTicketQuest = bounded(ConstString::CurrentAmountEntranceTicketQuest, 1, 1, booths, booths > 0);
  g.currentAmountIsland = bounded(ConstString::CurrentAmountIsland, 1, 1, islands, islands > 0);
  // Has its own reader because money is stored as text and not as a whole number.
  g.totalMoney = ReadMoney(p);
  g.totalGold = integer(ConstString::TotalGold, 0);
  // With LevelMax 5 the stored level runs from 1 to 4. With LevelMax 1 the last value would be 0,
  // and UpTo raises it to 1.
  g.currentLevelRestroom = bounded(ConstString::CurrentLevelRestroom, 1, 1, restroom.LevelMax - 1LL, restroom.LevelMax > 0);
  // The default is 1, but 0 has to be accepted as well, since ClearAllStateBuildNewIsLand stores
  // it.
  g.currentToilet = bounded(ConstString::CurrentToilet, 1, 0, toilets, restroom.MaxToilet > 0);
  g.amountUserViewAds = integer(ConstString::AmountUserViewAds, 0);
  g.amountUserViewAdsInDay = integer(ConstString::AmountUserViewAdsInDay, 0);
  g.amountTapBuildingFishing = integer(ConstString::AmountTapBuildingFishing, 0);
  // A running campaign whose stored index names no campaign of the list cannot be resumed: it ends
  // (the index itself is read into the list, with its error line).
  {
    // The raw index is looked at before it is limited. With four campaigns a stored 9 comes out of
    // `bounded` as 3, which would look like a real choice and resume the wrong campaign.
    const std::optional<int> stored = p.FindInt(ConstString::IdMarketingCampaignRunning);
    const bool known = stored && *stored >= 0 && *stored < campaigns;
    g.idMarketingCampaignRunning = bounded(ConstString::IdMarketingCampaignRunning, 0, 0, campaigns - 1, campaigns > 0);
    // A missing index does not end the campaign: it is read as 0 and the campaign goes on with
    // that one.
    if (!known && g.isMarketingCampaignRunning && p.HasKey(ConstString::IdMarketingCampaignRunning)) {
      Log::Error("The running marketing campaign names no campaign of the list; it ends");
      // Only the value in memory changes. The stored flag stays until its setter writes it, so the
      // next load makes this check again.
      g.isMarketingCampaignRunning = false;
    }
  }
  g.timeStartMarketingCampaign = ReadDate(p, ConstString::TimeStartMarketingCampaign, "");
  g.timeOpenApp = ReadDate(p, ConstString::TimeOpenApp, "");
  g.language = p.GetString(ConstString::Language, "");
  // A first run has no time away.
  g.timeExitApp = ReadDate(p, ConstString::TimeExitApp, NowText());

  // Set after the last read, because from here on SaveData may write. Set earlier, it would let
  // values that were not loaded yet replace the stored ones.
  gLoaded = true;
  // A load ends the effect of DeleteAllData: what is in memory now comes from the store itself, so
  // it may be written again.
  gEraseRequested = false;
  // Needs the island count read above, so it has to stay behind it.
  CalculatorListGameAvailableIsland();
}

// Saves first and waits afterwards, so the first write comes with the first step of the routine.
// The loop has no end of its own, and it goes on while SaveData refuses to write, so saving picks
// up by itself after the next load.
Routine GameDataManager::IeSaveData() {
  for (;;) {
    SaveData();
    co_await Seconds(kSaveIntervalSeconds);
  }
}

// Starts the loop and returns without waiting for it. Each call adds another loop, so it is not a
// way to ask for a single save; that is SaveData.
void GameDataManager::SaveAllData() { StartRoutine(this, IeSaveData()); }

void GameDataManager::SaveData() {
  // Before a load the memory holds only defaults, and after an erase it still holds the old
  // progress. Neither may reach the store.
  if (!gLoaded || gEraseRequested) return;
  Prefs& p = Store();
  // These four are the values whose setters change memory alone. The other properties wrote theirs
  // to the store when they were set, and the flush below takes both kinds to the file. Money goes
  // out as text, which ReadMoney parses back.
  p.SetString(ConstString::TotalMoney, NumberText::RoundTrip(gProgress.totalMoney));
  p.SetInt(ConstString::CurrentParkSpacing, gProgress.currentLevelParkSpacing);
  p.SetInt(ConstString::CurrentParkSpacingQuest, gProgress.currentLevelQuestParkSpacing);
  p.SetInt(ConstString::TimeUserPlayInDay, gProgress.timeUserPlayInDay);
  p.Flush();
  // Every save that does not reach the file says so, and the HUD shows it until one does again.
  const std::string problem = p.SaveProblem();
  // Two failed saves and then a good one send ProgressNotSaved twice and ProgressSaved once. Good
  // saves in a row send nothing, because gSaveFailing is already false.
  if (!problem.empty()) {
    Log::Error("Progress is not being saved: {}", problem);
    gSaveFailing = true;
    MessageBus::Current().Send(ConstString::ProgressNotSaved, problem);
  } else if (gSaveFailing) {
    gSaveFailing = false;
    Log::Info("Progress is being saved again");
    MessageBus::Current().Send(ConstString::ProgressSaved);
  }
}

// The progress in memory is left as it is. The flag is what keeps the periodic save and the save
// on leaving from putting it back into the emptied store.
void GameDataManager::DeleteAllData() {
  Store().DeleteAll();
  gEraseRequested = true;
}

// --- Properties ---------------------------------------------------------------------------------------

double GameDataManager::totalMoney() { return Common::IsInfinityMoney ? kInfinityMoney : gProgress.totalMoney; }

// Changes memory only; the store gets the amount with the next SaveData, so frequent payments cost
// no write each. The message goes out after the change, so a listener that asks for the money sees
// the new amount.
void GameDataManager::SetTotalMoney(double value) {
  // Infinity and NaN are refused because later sums could not bring the amount back to a normal
  // number. The old amount stays and no message is sent.
  if (!std::isfinite(value)) {
    Log::Error("Refused a money amount that is not a number ({}); the money stays {}", value, gProgress.totalMoney);
    return;
  }
  gProgress.totalMoney = value;
  MessageBus::Current().Send(ConstString::EventTotalMoneyChange);
}

int GameDataManager::totalGold() { return gProgress.totalGold; }

// Unlike money, gold goes to the store at once, because SaveData does not include it. It reaches
// the file with the next flush.
void GameDataManager::SetTotalGold(int value) {
  gProgress.totalGold = value;
  WriteInt(ConstString::TotalGold, value);
  MessageBus::Current().Send(ConstString::EventTotalGoldChange);
}

int GameDataManager::currentAmountIsland() { return gProgress.currentAmountIsland; }

// The list of available attractions is derived from this count, so it is rebuilt here. Without
// that it would still show the islands owned before.
void GameDataManager::SetCurrentAmountIsland(int value) {
  gProgress.currentAmountIsland = value;
  WriteInt(ConstString::CurrentAmountIsland, value);
  CalculatorListGameAvailableIsland();
}

// Name serves as both the property and the Progress field, so the two have to be spelled alike.
// The setter keeps memory and store equal but checks no range; limits are applied when the value
// is next loaded.
#define CRETACEA_INT_PROPERTY(Name, Setter, Key)         \
  int GameDataManager::Name() { return gProgress.Name; } \
  void GameDataManager::Setter(int value) {              \
    gProgress.Name = value;                              \
    WriteInt(ConstString::Key, value);                   \
  }
// Written as 1 or 0, the only two numbers the flag reader in GetAllData accepts without an error
// line.
#define CRETACEA_FLAG_PROPERTY(Name, Setter, Key)         \
  bool GameDataManager::Name() { return gProgress.Name; } \
  void GameDataManager::Setter(bool value) {              \
    gProgress.Name = value;                               \
    WriteFlag(ConstString::Key, value);                   \
  }
// The getter returns a reference into gProgress, so its text changes with the next set or load. A
// caller that needs the old text afterwards has to copy it.
#define CRETACEA_TEXT_PROPERTY(Name, Setter, Key)                       \
  const std::string& GameDataManager::Name() { return gProgress.Name; } \
  void GameDataManager::Setter(const std::string& value) {              \
    gProgress.Name = value;                                             \
    WriteText(ConstString::Key, value);                                 \
  }
// Does not touch the store. A property made with this has to be written in SaveData as well, or
// its value is gone after the next load.
#define CRETACEA_MEMORY_PROPERTY(Name, Setter)           \
  int GameDataManager::Name() { return gProgress.Name; } \
  void GameDataManager::Setter(int value) { gProgress.Name = value; }

// A new entry here also needs its field in Progress and its read in GetAllData; without the read,
// a value would be stored but not come back in the next session.
CRETACEA_INT_PROPERTY(currentAmountEntranceTicket, SetCurrentAmountEntranceTicket, CurrentAmountEntranceTicket)
CRETACEA_INT_PROPERTY(currentAmountEntranceTicketQuest, SetCurrentAmountEntranceTicketQuest,
                      CurrentAmountEntranceTicketQuest)
CRETACEA_MEMORY_PROPERTY(currentLevelParkSpacing, SetCurrentLevelParkSpacing)
CRETACEA_MEMORY_PROPERTY(currentLevelQuestParkSpacing, SetCurrentLevelQuestParkSpacing)
CRETACEA_INT_PROPERTY(currentLevelRestroom, SetCurrentLevelRestroom, CurrentLevelRestroom)
CRETACEA_INT_PROPERTY(currentToilet, SetCurrentToilet, CurrentToilet)
CRETACEA_FLAG_PROPERTY(isUpgradeSecurityCamera, SetIsUpgradeSecurityCamera, IsUpgradeSecurityCamera)
CRETACEA_FLAG_PROPERTY(isUpgradeSecurityGuard, SetIsUpgradeSecurityGuard, IsUpgradeSecurityGuard)
CRETACEA_FLAG_PROPERTY(isMarketingCampaignRunning, SetIsMarketingCampaignRunning, IsMarketingCampaignRunning)
CRETACEA_INT_PROPERTY(idMarketingCampaignRunning, SetIdMarketingCampaignRunning, IdMarketingCampaignRunning)
CRETACEA_TEXT_PROPERTY(timeStartMarketingCampaign, SetTimeStartMarketingCampaign, TimeStartMarketingCampaign)
CRETACEA_TEXT_PROPERTY(timeExitApp, SetTimeExitApp, TimeExitApp)
CRETACEA_INT_PROPERTY(currentCameraMoveToShip, SetCurrentCameraMoveToShip, CurrentCameraMoveToShip)
CRETACEA_INT_PROPERTY(amountUserViewAds, SetAmountUserViewAds, AmountUserViewAds)
CRETACEA_INT_PROPERTY(amountUserViewAdsInDay, SetAmountUserViewAdsInDay, AmountUserViewAdsInDay)
CRETACEA_TEXT_PROPERTY(timeOpenApp, SetTimeOpenApp, TimeOpenApp)
CRETACEA_INT_PROPERTY(timeOpenDay, SetTimeOpenDay, TimeOpenDay)
CRETACEA_MEMORY_PROPERTY(timeUserPlayInDay, SetTimeUserPlayInDay)
CRETACEA_INT_PROPERTY(timeEventUserPlay, SetTimeEventUserPlay, TimeEventUserPlay)
CRETACEA_INT_PROPERTY(amountTapBuildingFishing, SetAmountTapBuildingFishing, AmountTapBuildingFishing)
CRETACEA_INT_PROPERTY(amountOpenPopupRate, SetAmountOpenPopupRate, AmountOpenPopupRate)
CRETACEA_INT_PROPERTY(amountSubmitRate, SetAmountSubmitRate, AmountSubmitRate)
CRETACEA_FLAG_PROPERTY(isRated, SetIsRated, IsRated)
CRETACEA_FLAG_PROPERTY(isSoundOn, SetIsSoundOn, IsSoundOn)
CRETACEA_FLAG_PROPERTY(isMusicOn, SetIsMusicOn, IsMusicOn)
CRETACEA_TEXT_PROPERTY(fpsSetting, SetFpsSetting, FpsSetting)
CRETACEA_TEXT_PROPERTY(language, SetLanguage, Language)
CRETACEA_FLAG_PROPERTY(isTutorialShowed, SetIsTutorialShowed, IsTutoriaShowed)
CRETACEA_FLAG_PROPERTY(isTutorialBuildNewGameShowed, SetIsTutorialBuildNewGameShowed, IsTutoriaBuildNewGameShowed)
CRETACEA_FLAG_PROPERTY(isTutorialBuildNewIslandShowed, SetIsTutorialBuildNewIslandShowed, IsTutoriaBuildNewIslandShowed)
CRETACEA_FLAG_PROPERTY(isSkipTut, SetIsSkipTut, IsSkipTut)
CRETACEA_FLAG_PROPERTY(isShowedNotificationBuildingSkipTut, SetIsShowedNotificationBuildingSkipTut,
                       IsShowedNotificationBuildingSkipTut)
CRETACEA_FLAG_PROPERTY(isShowedNotificationCarParkSkipTut, SetIsShowedNotificationCarParkSkipTut,
                       IsShowedNotificationCarParkSkipTut)
CRETACEA_FLAG_PROPERTY(isShowedNotificationTicketSkipTut, SetIsShowedNotificationTicketSkipTut,
                       IsShowedNotificationTicketSkipTut)
CRETACEA_FLAG_PROPERTY(isShowedNotificationGameSkipTut, SetIsShowedNotificationGameSkipTut,
                       IsShowedNotificationGameSkipTut)

#undef CRETACEA_INT_PROPERTY
#undef CRETACEA_FLAG_PROPERTY
#undef CRETACEA_TEXT_PROPERTY
#undef CRETACEA_MEMORY_PROPERTY

// --- Keyed accessors ----------------------------------------------------------------------------------

#define CRETACEA_TYPE_ACCESSORS(Getter, Setter, Prefix, Last)                                         \
  int GameDataManager::Getter(ConstructionType type) {                                                \
    return ReadStoredCount(StoredKey::ForType(ConstString::Prefix, type), 0, 0, Last(type));          \
  }                                                                                                   \
  void GameDataManager::Setter(ConstructionType type, int value) {                                    \
    WriteInt(StoredKey::ForType(ConstString::Prefix, type), value);                                   \
  }

CRETACEA_TYPE_ACCESSORS(GetLevelTicketPriceGame, SetLevelTicketPriceConstruction, LevelTicketPrice, TicketPriceLevels)
CRETACEA_TYPE_ACCESSORS(GetLevelQuestTicketPriceGame, SetLevelQuestTicketPriceConstruction, LevelQuestTicketPrice,
                        TicketPriceLevels)
CRETACEA_TYPE_ACCESSORS(GetLevelSeatConstruction, SetLevelSeatConstruction, LevelSeat, SeatLevels)
CRETACEA_TYPE_ACCESSORS(GetLevelSeatQuestConstruction, SetLevelSeatQuestConstruction, LevelSeatQuest, SeatLevels)
CRETACEA_TYPE_ACCESSORS(GetLevelQueueConstruction, SetLevelQueueConstruction, LevelQueue, QueueLevels)
CRETACEA_TYPE_ACCESSORS(GetLevelQueueQuestConstruction, SetLevelQueueQuestConstruction, LevelQueueQuest, QueueLevels)
CRETACEA_TYPE_ACCESSORS(GetVisitorConstruction, SetVisitorConstruction, Visitor, AnyCount)
CRETACEA_TYPE_ACCESSORS(GetVisitorQuestConstruction, SetVisitorQuestConstruction, VisitorQuest, AnyCount)

#undef CRETACEA_TYPE_ACCESSORS

bool GameDataManager::GetIsFirstBuildConstruction(ConstructionType type) {
  // A missing key reads as 1, so an attraction counts as not yet built for the first time until
  // the setter stores 0.
  return ReadInt(StoredKey::ForType(ConstString::IsFirstBuildConstruction, type), 1) == 1;
}

void GameDataManager::SetIsFirstBuildConstruction(ConstructionType type) {
  // The island reset does not touch this key, so a first build stays a thing of the past on later
  // islands.
  WriteInt(StoredKey::ForType(ConstString::IsFirstBuildConstruction, type), 0);
}

bool GameDataManager::IsGameBuilded(ConstructionType type) {
  // This attraction is there from the start and needs no stored flag. The reset writes 0 for it
  // like for the others, and this line keeps it built.
  if (type == ConstructionType::ROLLER_COASTER) return true;
  return ReadInt(StoredKey::ForType(ConstString::IsGameBuiled, type), 0) != 0;
}

void GameDataManager::SetStateBuildNewGame(ConstructionType type) {
  WriteInt(StoredKey::ForType(ConstString::IsGameBuiled, type), 1);
}

int GameDataManager::GetLevelEntranceTicket(int booth) {
  // The limit is that booth's own MaxLevel, so the same stored number can be accepted for one
  // booth and lowered for another.
  return ReadStoredCount(StoredKey::ForBooth(ConstString::LevelTicket, booth), 0, 0, BoothLevels(booth));
}

void GameDataManager::SetLevelEntranceTicket(int booth, int level) {
  WriteInt(StoredKey::ForBooth(ConstString::LevelTicket, booth), level);
}

// Quest levels have keys of their own. The island reset sets the plain level back to 0 and leaves
// this one, so what was reached for a quest is kept.
int GameDataManager::GetLevelQuestEntranceTicket(int booth) {
  return ReadStoredCount(StoredKey::ForBooth(ConstString::LevelTicketQuest, booth), 0, 0, BoothLevels(booth));
}

void GameDataManager::SetLevelQuestEntranceTicket(int booth, int level) {
  WriteInt(StoredKey::ForBooth(ConstString::LevelTicketQuest, booth), level);
}

// Each pair of attraction and quest kind has its own key. The data gives this level no end here,
// so only the general count cap applies.
int GameDataManager::GetLevelQuest(ConstructionType type, QuestType quest) {
  return ReadStoredCount(StoredKey::ForQuest(ConstString::QuestData, type, quest), 0, 0, kStoredCountCap);
}

void GameDataManager::SetLevelQuest(ConstructionType type, QuestType quest, int level) {
  WriteInt(StoredKey::ForQuest(ConstString::QuestData, type, quest), level);
}

// These counts share a key prefix with the overall count of ads viewed but are separate values:
// setting one does not change amountUserViewAds.
int GameDataManager::GetAmountUserViewAds(AdsType ads) {
  return ReadStoredCount(StoredKey::ForAds(ConstString::AmountUserViewAds, ads), 0, 0, kStoredCountCap);
}

void GameDataManager::SetAmountUserViewAds(AdsType ads, int count) {
  WriteInt(StoredKey::ForAds(ConstString::AmountUserViewAds, ads), count);
}

// --- Derived queries ----------------------------------------------------------------------------------

const GameInParkData* GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType type) {
  // If the data lists a type twice, the first record is used. The pointer leads into the loaded
  // assets and must not be kept longer than the manager that holds them.
  for (const auto& d : Assets().lstGameInParkData->lstGameInParkContentData)
    if (d.constructionType == type) return &d;
  return nullptr;
}

// Follows the order of the data, not the order of building. The build flags are read from the
// store on each call, so the result is a snapshot that a later build does not change.
std::vector<const GameInParkData*> GameDataManager::GetListGameInParkActive() {
  std::vector<const GameInParkData*> out;
  for (const auto& d : Assets().lstGameInParkData->lstGameInParkContentData)
    if (IsGameBuilded(d.constructionType)) out.push_back(&d);
  return out;
}

namespace {
// The attraction's record, with an error line when the data lacks it.
const GameInParkData* GameDataOrLog(ConstructionType type) {
  const GameInParkData* d = GameDataManager::GetGameInParkDataFromConstructionType(type);
  // Unlike a bad stored value, this is logged on each call. The level limits use DataOf instead,
  // where a missing record just means the general cap.
  if (!d) Log::Error("No attraction data for {}", ToString(type));
  return d;
}
}  // namespace

int GameDataManager::GetDefaultSeatsConstruction(ConstructionType type) {
  const GameInParkData* d = GameDataOrLog(type);
  return d ? d->seatsDefault : 0;
}

int GameDataManager::GetAmountSeatsUpgradeConstruction(ConstructionType type) {
  const GameInParkData* d = GameDataOrLog(type);
  return d ? d->amountSeatsUpgrade : 0;
}

// With 4 default seats, level 3 and 2 seats per upgrade this gives 4 + 3 * 2 = 10. The level is
// already held to the length of the price list when it is read.
int GameDataManager::GetAmountSeatConstruction(ConstructionType type) {
  const GameInParkData* d = GameDataOrLog(type);
  return d ? d->seatsDefault + GetLevelSeatConstruction(type) * d->amountSeatsUpgrade : 0;
}

// Counts seat levels, not seats: five prices give 6, the five that are bought and the one an
// attraction starts with.
int GameDataManager::GetTotalSeatsOfConstruction(ConstructionType type) {
  const GameInParkData* d = GameDataOrLog(type);
  return d ? static_cast<int>(d->LevelUpgradeData.lstPriceUpgradeSeatsData.size()) + 1 : 0;
}

int GameDataManager::GetDefaultQueueConstruction(ConstructionType type) {
  const GameInParkData* d = GameDataOrLog(type);
  return d ? d->queueDefault : 0;
}

int GameDataManager::GetAmountQueueUpgradeConstruction(ConstructionType type) {
  const GameInParkData* d = GameDataOrLog(type);
  return d ? d->amountQueueUpgrade : 0;
}

// Works like the seats: a default of 10, level 2 and 5 places per upgrade give 20.
int GameDataManager::GetAmountQueueConstruction(ConstructionType type) {
  const GameInParkData* d = GameDataOrLog(type);
  return d ? d->queueDefault + GetLevelQueueConstruction(type) * d->amountQueueUpgrade : 0;
}

// With 5 default slots, level 3 and 2 slots per upgrade this gives 11. The level comes from
// memory, so an upgrade counts before it is saved.
int GameDataManager::GetAmountCarSpacing() {
  const CarParkContent& c = Assets().carParkContent;
  return c.defaultSlot + gProgress.currentLevelParkSpacing * c.amountSlotUpgrade;
}

int GameDataManager::GetAmountCarUpgrade() { return Assets().carParkContent->amountSlotUpgrade; }

std::optional<double> GameDataManager::GetPriceUpgradeCarParkSpacing() {
  const auto& prices = Assets().carParkContent->lstPriceCarEntranceDataUpgrade;
  int level = gProgress.currentLevelParkSpacing;
  // The current level is the index of the price for the next one. With four prices, levels 0 to 3
  // have a price and level 4 has none, which a caller has to tell apart from a price of 0.
  if (level < 0 || level >= static_cast<int>(prices.size())) return std::nullopt;
  return prices[static_cast<size_t>(level)];
}

int GameDataManager::GetAmountUserInShip() { return Assets().adsBoosterData->amountUserInShip; }

void GameDataManager::CalculatorListGameAvailableIsland() {
  LstGameInParkAvailable.clear();
  const auto& islands = Assets().islandData->lstIslandData;
  // The stored count can be larger than the list when no island data is loaded, since the limit is
  // then the general cap. Owning 3 of 2 listed islands reads only those 2.
  int owned = std::min(gProgress.currentAmountIsland, static_cast<int>(islands.size()));
  for (int i = 0; i < owned; ++i)
    for (const auto& game : islands[static_cast<size_t>(i)].lstGameInParkAvailable)
      LstGameInParkAvailable.push_back(game);
}

// Takes the park back to its starting state for a new island. Gold, quest levels, settings and the
// ad counts are not reset, and the island count is left for the caller to change.
void GameDataManager::ClearAllStateBuildNewIsLand() {
  // The economy manager may be absent, in which case there are no such flags to clear and the
  // reset goes on.
  if (EconomyManager* e = EconomyManager::Instance()) {
    e->isBestProfitSetup = false;
    e->isLeastProfitSetup = false;
  }
  const GameDataAssets& data = Assets();
  for (const auto& d : data.lstGameInParkData->lstGameInParkContentData) {
    // Written directly because SetStateBuildNewGame can only store 1.
    WriteInt(StoredKey::ForType(ConstString::IsGameBuiled, d.constructionType), 0);
    SetLevelTicketPriceConstruction(d.constructionType, 0);
    SetLevelSeatConstruction(d.constructionType, 0);
    SetLevelQueueConstruction(d.constructionType, 0);
  }
  // Goes through all booths of the data and not just the owned ones, so a booth bought again later
  // starts at level 0.
  for (int booth = 0; booth < static_cast<int>(data.ticketBuildingData->lstTicketBuilding.size()); ++booth)
    SetLevelEntranceTicket(booth, 0);

  // 1 is the lowest restroom level GetAllData accepts, while the parking level below starts at 0.
  SetCurrentLevelRestroom(1);
  // This one changes memory only and depends on the SaveData at the end to reach the store.
  SetCurrentLevelParkSpacing(0);
  SetIsUpgradeSecurityCamera(false);
  SetIsUpgradeSecurityGuard(false);
  SetIsMarketingCampaignRunning(false);
  SetCurrentAmountEntranceTicket(1);
  // A new island starts without toilets, while a store with no such key gives 1. The zero has to
  // be stored explicitly for that reason.
  SetCurrentToilet(0);

  // The new island's starting money, without the broadcast: the park reloads right after.
  gProgress.totalMoney = Random::Default().Range(500, 1000);

  // These values belong to the process and not to the scene, so a reload alone would carry the old
  // park's cars, boosts and queue over to the new island.
  Common::AmountCarOccupied = 0;
  Common::IsBoostRevenue = false;
  Common::IsBoostFreeCheckIn.SetAndForceNotify(false);
  Common::IsBoostSpeedGameInPark.SetAndForceNotify(false);
  EconomyManager::UserInQueue = 0;

  // Listeners of the old park should not react any more to values that already describe the new
  // one. They go before the waiting messages do, as nothing that follows is meant for them.
  MessageBus::Current().ClearListeners();
  MessageBus::Current().ClearMessages();

  WriteText(ConstString::QuestShow, "");
  // Has to stay last: it stores the new money and the parking level, which are only in memory so
  // far, and its flush takes them to the file together with the keys written above. The load after
  // the reload then finds the whole reset and not a part of it.
  SaveData();
}

}  // namespace cretacea
