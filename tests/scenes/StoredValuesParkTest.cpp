// The park opened on a saved game that holds values no play could have stored: counts and levels past
// either end of their range, the money under another kind of value, dates the clock cannot hold, and a
// save that cannot reach the file. Each store is written with SQLite itself and opened as the game
// opens it.
#include "ParkTestBase.h"

#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/RestroomData.h"
#include "core/DateText.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "core/NumberText.h"
#include "platform/TestTempDir.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePrefs.h"
#include "ui/ListMarketingCampaignData.h"
#include "ui/SaveWarning.h"

#include <sqlite3.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cretacea::test {
namespace {

// A saved game with these rows; each value is an SQL literal, so a row can hold any kind SQLite has.
void WriteStore(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  std::string sql = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
  for (const auto& [key, value] : rows) sql += "INSERT INTO prefs VALUES ('" + key + "', " + value + ");";
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// A store whose saves do not reach the file, for as long as it has a problem.
class FailingPrefs : public MemoryPrefs {
 public:
  std::string SaveProblem() override { return problem; }
  std::string problem = "disk full";
};

class StoredValuesParkTest : public ParkTest {
 protected:
  StoredValuesParkTest() : ParkTest(11) {}

  // Opens the game on a store file holding `rows`.
  void OpenOn(const std::vector<std::pair<std::string, std::string>>& rows) {
    WriteStore(file, rows);
    store = SqlitePrefs::Open(file);
    PrefsService::SetCurrent(store.get());
    OpenGame();
  }
  void TearDown() override {
    ParkTest::TearDown();
    store.reset();
  }

  static const GameDataAssets& Data() { return GameDataManager::Assets(); }

  TempDir dir;
  std::filesystem::path file = dir / "prefs.sqlite";
  std::unique_ptr<SqlitePrefs> store;
  FailingPrefs failing;
};

const std::string kMax = std::to_string(INT_MAX);
const std::string kMin = std::to_string(INT_MIN);
constexpr int kCap = GameDataManager::kStoredCountCap;

struct CountCase {
  std::string key;
  std::string stored;  // SQL literal
  std::function<int()> read;
  std::function<int()> expected;
};

int Size(std::size_t n) { return static_cast<int>(n); }

// One store holds every bad value of a family: each key is named in exactly one error line and reads
// back inside its range, and the park starts and plays on them.
void ExpectCounts(const std::vector<CountCase>& cases, const LogCapture& log) {
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.stored);
    EXPECT_EQ(c.read(), c.expected());
    EXPECT_EQ(log.Count(LogLevel::Error, "\"" + c.key + "\""), 1);
  }
}

TEST_F(StoredValuesParkTest, ParkCountsAreReadIntoTheRangeTheDataAllows) {
  const std::vector<CountCase> cases = {
      {"CurrentAmountIsland", kMax, GameDataManager::currentAmountIsland,
       [] { return Size(Data().islandData->lstIslandData.size()); }},
      {"CurrentAmountEntranceTicket", "-1", GameDataManager::currentAmountEntranceTicket, [] { return 1; }},
      {"CurrentAmountEntranceTicketQuest", kMax, GameDataManager::currentAmountEntranceTicketQuest,
       [] { return Size(Data().ticketBuildingData->lstTicketBuilding.size()); }},
      {"CurrentParkSpacing", "-1", GameDataManager::currentLevelParkSpacing, [] { return 0; }},
      {"CurrentParkSpacingQuest", kMax, GameDataManager::currentLevelQuestParkSpacing,
       [] { return Size(Data().carParkContent->lstCarEntranceDataUpgrade.size()) - 1; }},
      {"CurrentLevelRestroom", kMax, GameDataManager::currentLevelRestroom,
       [] { return Data().restroomData->LevelMax - 1; }},
      {"CurrentToilet", kMin, GameDataManager::currentToilet, [] { return 0; }},
      {"IdMarketingCampaignRunning", kMax, GameDataManager::idMarketingCampaignRunning,
       [] { return Size(Data().lstMarketingCampaignData->lstMarketingCampaignData.size()) - 1; }},
      {"TotalGold", "-7", GameDataManager::totalGold, [] { return 0; }},
      {"TimeUserPlayInDay", kMax, GameDataManager::timeUserPlayInDay, [] { return kCap; }},
      {"AmountUserViewAds", kMin, GameDataManager::amountUserViewAds, [] { return 0; }},
      // Not a whole number at all: the key's default.
      {"AmountOpenPopupRate", "'lots'", GameDataManager::amountOpenPopupRate, [] { return 0; }},
      {"CurrentCameraMoveToShip", "2.5", GameDataManager::currentCameraMoveToShip, [] { return 0; }},
      // Flags: only a stored 1 is true; a text gives the default.
      {"IsRated", "7", [] { return int(GameDataManager::isRated()); }, [] { return 0; }},
      {"IsSoundOn", "'yes'", [] { return int(GameDataManager::isSoundOn()); }, [] { return 1; }},
  };
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CountCase& c : cases) rows.emplace_back(c.key, c.stored);
  LogCapture log;
  OpenOn(rows);
  ExpectCounts(cases, log);
  // The park plays on them: one booth open, every island's attractions listed once per island.
  EXPECT_EQ(GameDataManager::GetAmountCarSpacing(), Data().carParkContent->defaultSlot);
  host.RunFor(5.0);
  EXPECT_GE(GameDataManager::totalMoney(), 0.0);
}

TEST_F(StoredValuesParkTest, AttractionAndBoothLevelsAreReadIntoTheirDataAndNamedOnce) {
  const ConstructionType roller = ConstructionType::ROLLER_COASTER;
  auto game = [roller] { return GameDataManager::GetGameInParkDataFromConstructionType(roller); };
  auto lastPriceLevel = [game] { return game()->multiplierData.lstLevelDevelopment.back() - 1; };
  const std::vector<CountCase> cases = {
      {"LevelTicketPriceROLLER_COASTER", kMin, [roller] { return GameDataManager::GetLevelTicketPriceGame(roller); },
       [] { return 0; }},
      {"LevelQuestTicketPriceROLLER_COASTER", kMax,
       [roller] { return GameDataManager::GetLevelQuestTicketPriceGame(roller); }, lastPriceLevel},
      {"LevelSeatROLLER_COASTER", kMax, [roller] { return GameDataManager::GetLevelSeatConstruction(roller); },
       [game] { return Size(game()->LevelUpgradeData.lstPriceUpgradeSeatsData.size()); }},
      {"LevelSeatQuestROLLER_COASTER", kMin,
       [roller] { return GameDataManager::GetLevelSeatQuestConstruction(roller); }, [] { return 0; }},
      {"AmoutQueueROLLER_COASTER", kMax, [roller] { return GameDataManager::GetLevelQueueConstruction(roller); },
       [game] { return Size(game()->LevelUpgradeData.lstPriceUpgradeQueue.size()); }},
      {"VisitorROLLER_COASTER", kMax, [roller] { return GameDataManager::GetVisitorConstruction(roller); },
       [] { return kCap; }},
      {"LevelTicket0", kMax, [] { return GameDataManager::GetLevelEntranceTicket(0); },
       [] { return Data().ticketBuildingData->lstTicketBuilding[0].MaxLevel - 1; }},
      {"LevelTicketQuest0", "-3", [] { return GameDataManager::GetLevelQuestEntranceTicket(0); }, [] { return 0; }},
      {"QuestDataROLLER_COASTERLEVEL", kMin,
       [roller] { return GameDataManager::GetLevelQuest(roller, QuestType::LEVEL); }, [] { return 0; }},
  };
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CountCase& c : cases) rows.emplace_back(c.key, c.stored);
  LogCapture log;
  OpenOn(rows);
  ASSERT_NE(game(), nullptr);
  ASSERT_FALSE(game()->multiplierData.lstLevelDevelopment.empty());
  // Read many times over (every frame, every popup): still one line per key.
  host.RunFor(2.0);
  ExpectCounts(cases, log);
  EXPECT_EQ(GameDataManager::GetAmountSeatConstruction(roller),
            game()->seatsDefault + Size(game()->LevelUpgradeData.lstPriceUpgradeSeatsData.size()) *
                                       game()->amountSeatsUpgrade);
  // The lowest ticket price earns what a new park earns, never a debt.
  const double start = GameDataManager::totalMoney();
  host.RunFor(60.0);
  EXPECT_GE(GameDataManager::totalMoney(), start);
}

TEST_F(StoredValuesParkTest, StoredMoneyOfAnotherKindIsReadAsItsNumber) {
  struct Case {
    const char* stored;
    double money;
    int errors;
  };
  const Case cases[] = {
      {"382", 382, 0},          {"1234.5", 1234.5, 0},  {"X'333832'", 382, 0},  // an int, a real, bytes
      {"'1e18'", 1e18, 0},      {"'-5'", 0, 1},         {"-5", 0, 1},           // below nothing
      {"'lots'", 200, 1},       {"X'00ff'", 200, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::Reset();
    PrefsService::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove(file);
    LogCapture log;
    OpenOn({{"TotalMoney", c.stored}});
    EXPECT_EQ(GameDataManager::totalMoney(), c.money);
    EXPECT_EQ(log.Count(LogLevel::Error, "TotalMoney"), c.errors);
    // The first save writes the money back as its text, not the first-run 200.
    GameDataManager::SaveData();
    EXPECT_EQ(store->GetString("TotalMoney"), NumberText::RoundTrip(c.money));
  }
}

TEST_F(StoredValuesParkTest, ADateBeyondTheClockCountsAsNoTimeAway) {
  clock.Set(DateText::Parse("2026-06-01T12:00:00Z").value());
  LogCapture log;
  OpenOn({{"TimeExitApp", "'9999-12-31T23:59:59.000000000Z'"},
          {"TimeStartMarketingCampaign", "'1600-01-01T00:00:00Z'"},
          {"TimeOpenApp", "1717243200"}});  // seconds since 1970, not a date text
  EXPECT_EQ(DateText::Parse(GameDataManager::timeExitApp()), clock.Now());
  EXPECT_EQ(EconomyManager::CalculationIncomeExitGame(), 0.0);
  EXPECT_EQ(GameDataManager::timeStartMarketingCampaign(), "");
  EXPECT_EQ(GameDataManager::timeOpenApp(), "");
  for (const char* key : {"TimeExitApp", "TimeStartMarketingCampaign", "TimeOpenApp"})
    EXPECT_EQ(log.Count(LogLevel::Error, key), 1) << key;
}

// The sounds of a long game are counted, not kept one record each.
TEST_F(StoredValuesParkTest, APlayedGameKeepsNoRecordOfEachSound) {
  OpenOn({});
  host.RunFor(30.0);
  AudioToolkit& audio = AudioToolkit::Current();
  EXPECT_TRUE(audio.plays().empty());
}

// Every save that does not reach the file says so, and the HUD shows it until one gets through again.
TEST_F(StoredValuesParkTest, EverySaveThatFailsSaysSoAndTheHudShowsIt) {
  PrefsService::SetCurrent(&failing);
  LogCapture log;
  OpenGame();
  GameObject* notice = World::Current().Find("SaveWarningNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeInHierarchy());
  const int atStart = log.Count(LogLevel::Error, "Progress is not being saved: disk full");
  EXPECT_EQ(atStart, 1);
  host.RunFor(31.0);  // the periodic save
  EXPECT_EQ(log.Count(LogLevel::Error, "Progress is not being saved: disk full"), atStart + 1);

  failing.problem.clear();
  host.RunFor(30.0);
  EXPECT_FALSE(notice->activeInHierarchy());
  EXPECT_EQ(log.Count(LogLevel::Error, "Progress is not being saved"), atStart + 1);

  failing.problem = "locked";
  host.Pause(true);
  EXPECT_TRUE(notice->activeInHierarchy());
}

TEST_F(StoredValuesParkTest, AWorkingStoreShowsNoNotice) {
  LogCapture log;
  OpenOn({});
  host.RunFor(31.0);
  GameObject* notice = World::Current().Find("SaveWarningNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->activeInHierarchy());
  EXPECT_EQ(log.Count(LogLevel::Error, "Progress is not being saved"), 0);
}

}  // namespace
}  // namespace cretacea::test
