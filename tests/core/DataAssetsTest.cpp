// The park's data assets: read from JSON files, and bad data named by file and field.
#include "core/GameDataAssets.h"
#include "boosts/AdsBoosterData.h"
#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/RestroomData.h"
#include "platform/TestTempDir.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"
#include "progression/EpicMachineData.h"
#include "progression/EpicUpgradeData.h"
#include "progression/QuestData.h"
#include "progression/TutorialStepData.h"
#include "ui/ListDialogData.h"
#include "ui/ListMarketingCampaignData.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace cretacea {
namespace {

// Tests that check exact values read this fixture park. It is shared, so a test that removes or
// changes a file works on a copy instead.
const std::filesystem::path kPark = std::filesystem::path(CRETACEA_TEST_FIXTURES) / "core" / "park";
// The game's own data in the source tree. Its balance may change, so the test that reads it mostly
// checks relations, such as one price being below another, rather than exact numbers.
const std::filesystem::path kParkData = std::filesystem::path(CRETACEA_SOURCE_DIR) / "assets" / "data";

// A copy of the fixture park, to take files away from.
class FixturePark {
 public:
  // Without the recursive option, copy takes only the files directly inside kPark and no
  // subfolders. It throws if a file of the same name is already in the target, so the target
  // folder has to start without them.
  FixturePark() { std::filesystem::copy(kPark, dir_.Path()); }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  test::TempDir dir_;
};

// The expected values mirror the JSON files of the fixture park, so a change there has to be
// repeated here. Sizes are mostly checked with ASSERT before a list is indexed: a short list then
// ends the test instead of being read past its end.
TEST(DataAssetsTest, ReadsEveryAssetOfThePark) {
  GameDataAssets a = GameDataAssets::Load(kPark);
  ASSERT_EQ(a.lstGameInParkData->lstGameInParkContentData.size(), 2u);
  const GameInParkData& roller = a.lstGameInParkData->lstGameInParkContentData[0];
  EXPECT_EQ(roller.constructionType, ConstructionType::ROLLER_COASTER);
  EXPECT_EQ(roller.LevelUpgradeData.lstPriceUpgradeSeatsData[0].price, "150");
  EXPECT_EQ(roller.LevelUpgradeData.lstPriceUpgradeSeatsData[0].level, 2);
  EXPECT_EQ(roller.LevelUpgradeData.lstDevelopmentGameInPark[0].titlePopup, "milestone_1");
  EXPECT_FLOAT_EQ(roller.rate, 1.2f);
  ASSERT_EQ(roller.listEpicGameData.size(), 1u);
  EXPECT_EQ(roller.listEpicGameData[0].epicType, EpicType::GAME_INCREASE_PROFIT);
  EXPECT_EQ(roller.lstCameraZoomData[0].position, Vec3(1, 2, 3));
  EXPECT_EQ(a.lstGameInParkData->lstGameInParkContentData[1].constructionType, ConstructionType::UpDownGame);
  EXPECT_EQ(a.carParkContent->lstCarEntranceDataUpgrade, (std::vector<int>{5, 8, 12}));
  EXPECT_EQ(a.ticketBuildingData->lstTicketBuilding[1].PriceBuild, 1500);
  EXPECT_EQ(a.lstMarketingCampaignData->lstMarketingCampaignData[1].percentVisitors, 40);
  EXPECT_EQ(a.restroomData->LstPriceToilet.size(), 3u);
  EXPECT_FLOAT_EQ(a.adsBoosterData->valueRevenue, 1.5f);
  EXPECT_EQ(a.adsBoosterData->lstInvestorRewardPercent[2].percent, 120);
  EXPECT_EQ(a.epicUpgradeData->lstEpicData[1].epicType, EpicType::SERVICE_TIME_CLOSE);
  // Islands take the attraction records they name.
  ASSERT_EQ(a.islandData->lstIslandData.size(), 2u);
  // The island's list keeps its own order: UpDownGame comes first here although it is the second
  // record of the park's list. The price checked on the next entry shows that a whole record is
  // taken over, not just its type.
  const IslandItem& second = a.islandData->lstIslandData[1];
  ASSERT_EQ(second.lstGameInParkAvailable.size(), 2u);
  EXPECT_EQ(second.lstGameInParkAvailable[0].constructionType, ConstructionType::UpDownGame);
  EXPECT_EQ(second.lstGameInParkAvailable[1].priceBuilding, "0");
  EXPECT_EQ(second.price, 1e6);
  // Dialog texts: an offer takes the first record of its kind.
  ASSERT_NE(a.listDialogData->Find(DialogType::CALL_SHIP), nullptr);
  // Find gives a null pointer for a kind without a record, which is why the ASSERT above has to
  // come before this dereference.
  EXPECT_EQ(a.listDialogData->Find(DialogType::CALL_SHIP)->content, "call_ship");
  ASSERT_EQ(a.tutorialStepData->lstStepData.size(), 16u);
  EXPECT_EQ(a.tutorialStepData->lstStepData[0].lstDialog, (std::vector<std::string>{"hello_1", "hello_2"}));
  EXPECT_EQ(a.tutorialStepData->lstStepData[0].content, "note");
  ASSERT_EQ(a.epicMachineData->lstMachineData.size(), 2u);
  // The special machine is the first record in the fixture, so a machine is told by its
  // epicMachineType and not by its place in the list.
  const MachineData& special = a.epicMachineData->lstMachineData[0];
  EXPECT_EQ(special.epicMachineType, EpicMachineType::SPECIAL_MACHINE);
  EXPECT_EQ(special.price, 25);
  // The three counts differ (4, 3, 2), so two fields read in each other's place would show up
  // here.
  EXPECT_EQ(special.NormalEpic, 4);
  EXPECT_EQ(special.SpecialEpic, 3);
  EXPECT_EQ(special.CollectorEpic, 2);
  EXPECT_EQ(a.epicMachineData->epicCollectorSpr, "collector");
  ASSERT_EQ(a.questData->lstQuest.size(), 2u);
  const QuestItemData& quest = a.questData->lstQuest[0];
  EXPECT_EQ(quest.constructionType, ConstructionType::ROLLER_COASTER);
  EXPECT_EQ(quest.questType, QuestType::LEVEL);
  EXPECT_EQ(quest.title, "roller_coaster");
  EXPECT_EQ(quest.description, "level");
  // The texts stay as authored; the quest list parses them.
  EXPECT_EQ(quest.target, "2 5 10");
  EXPECT_EQ(quest.rewardType, "1 1 0");
  EXPECT_EQ(quest.reward, "50 120 5");
  EXPECT_EQ(a.questData->lstQuest[1].questType, QuestType::LEVEL_CAR_PARK);
}

TEST(DataAssetsTest, AMissingProgressionAssetIsNamed) {
  // Each name gets a fresh copy of the park, so exactly one file is absent at a time and the error
  // can only be about that one.
  for (const char* name : {"ListDialogData.json", "TutorialStepData.json", "EpicMachineData.json", "QuestData.json"}) {
    FixturePark park;
    std::filesystem::remove(park.Path() / name);
    try {
      GameDataAssets::Load(park.Path());
      // ADD_FAILURE records the failure but does not leave the test, so the remaining names are
      // still tried. FAIL would return here.
      ADD_FAILURE() << name << ": no error";
    } catch (const DataError& e) {
      // The name is searched for within e.file because the folder in front of it differs from copy
      // to copy.
      EXPECT_NE(e.file.find(name), std::string::npos) << e.file;
    }
  }
}

// The park's own assets give a new game its dialogs, every tutorial step, both machines and a first choice
// of quests.
TEST(DataAssetsTest, TheAuthoredProgressionAssetsServeANewGame) {
  GameDataAssets a = GameDataAssets::Load(kParkData);
  // Walks the enum by number, which relies on its values running from 0 without gaps and on
  // INCREASE_REWARD_OFFLINE being the last. A kind added after that one is not covered until this
  // bound is moved.
  for (int k = 0; k <= static_cast<int>(DialogType::INCREASE_REWARD_OFFLINE); ++k)
    EXPECT_NE(a.listDialogData->Find(static_cast<DialogType>(k)), nullptr) << k;
  EXPECT_EQ(a.tutorialStepData->lstStepData.size(), 16u);
  // The conditional below picks which of the two variables is assigned, so a later machine of the
  // same kind overwrites an earlier price. With no special machine its price stays 0, and the
  // comparison fails for any normal price of 0 or more.
  int normal = 0, special = 0;
  for (const MachineData& m : a.epicMachineData->lstMachineData)
    (m.epicMachineType == EpicMachineType::NORMAL_MACHINE ? normal : special) = m.price;
  EXPECT_LT(normal, special);
  // At the first start only the roller coaster is built: the popup still fills its three rows.
  int listedAtStart = 0;
  // Counts quests, not types: three quests of the roller coaster alone would be enough. Car park
  // and entrance ticket quests count too, as they don't depend on a built attraction.
  for (const QuestItemData& q : a.questData->lstQuest)
    if (q.constructionType == ConstructionType::CAR_PARK || q.constructionType == ConstructionType::ENTRANCE_TICKETS ||
        q.constructionType == ConstructionType::ROLLER_COASTER)
      ++listedAtStart;
  EXPECT_GE(listedAtStart, 3);
  // Every attraction of the first island brings its own quests.
  for (const GameInParkData& g : a.islandData->lstIslandData[0].lstGameInParkAvailable) {
    // Starts again at false for each attraction, so a quest found for one cannot stand in for
    // another. The message names the attraction that has none.
    bool has = false;
    for (const QuestItemData& q : a.questData->lstQuest) has = has || q.constructionType == g.constructionType;
    EXPECT_TRUE(has) << ToString(g.constructionType);
  }
}

// The whole folder is absent, so the name in the error also fixes ListGameInParkData.json as the
// first file whose loading fails. Reordering the loader would change this result.
TEST(DataAssetsTest, AMissingFileIsNamed) {
  try {
    GameDataAssets::Load(kPark / "nowhere");
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_NE(e.file.find("ListGameInParkData.json"), std::string::npos);
  }
}

// Reads one asset from text; the error's field, or "" when the asset is good.
template <class T>
std::string FieldOfError(const std::string& text) {
  // T does not appear in the parameters, so callers have to name it. Parsing and conversion both
  // sit inside the try, so a DataError from either one ends up as a field name.
  try {
    nlohmann::json doc = ParseJson(text, "Asset.json");
    // The converted asset is dropped; only whether the conversion throws matters.
    JsonReader(doc, "Asset.json").As<T>();
    return "";
  } catch (const DataError& e) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_EQ(e.file, "Asset.json");
    return e.field;
  }
}

// A complete, valid attraction that the cases alter in one spot each. Edit looks for exact pieces
// of this text, so changing even a space here can break a case. Fields left out, such as the level
// beside a seat price, are optional, since the unaltered text has to load without an error.
const char* kGame = R"({"priceBuilding": "10", "constructionType": 5,
  "LevelUpgradeData": {"lstDevelopmentGameInPark": [{"titlePopup": "m"}], "lstPriceUpgradeSeatsData": [{"price": "1"}],
    "lstPriceUpgradeQueue": ["2"]},
  "multiplierData": {"lstLevelDevelopment": [1], "lstMultiplier": [5]},
  "duration": 10, "seatsDefault": 1, "queueDefault": 1, "costBase": 1, "rate": 1, "costBaseIncome": 1,
  "rateIncome": 1, "amountSeatsUpgrade": 1, "amountQueueUpgrade": 1})";

// Replaces only the first match in its own copy of the text. If the piece is not found, the EXPECT
// reports which one, and replace then throws std::out_of_range because the position is npos.
std::string Edit(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(DataAssetsTest, BadAttractionDataNamesTheField) {
  struct Case {
    std::string text;
    const char* field;
  };
  // The unaltered text comes first, proving that each later error stems from its edit. Fields are
  // written as a path with zero-based indexes: in ["2", "?"] the second entry is bad, giving
  // lstPriceUpgradeQueue[1]. When two lists differ in length, the path stops at the list: one
  // level against two multipliers names lstMultiplier without an index.
  const Case cases[] = {
      {kGame, ""},
      {Edit(kGame, R"("constructionType": 5)", R"("constructionType": 20)"), "constructionType"},
      {Edit(kGame, R"("priceBuilding": "10")", R"("priceBuilding": "10 coins")"), "priceBuilding"},
      {Edit(kGame, R"({"price": "1"})", R"({"price": "x"})"), "LevelUpgradeData.lstPriceUpgradeSeatsData[0].price"},
      {Edit(kGame, R"(["2"])", R"(["2", "?"])"), "LevelUpgradeData.lstPriceUpgradeQueue[1]"},
      {Edit(kGame, R"("lstMultiplier": [5])", R"("lstMultiplier": [5, 6])"), "multiplierData.lstMultiplier"},
      {Edit(kGame, R"("duration": 10)", R"("duration": 0)"), "duration"},
      {Edit(kGame, R"("seatsDefault": 1, )", ""), "seatsDefault"},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldOfError<GameInParkData>(c.text), c.field) << c.text;
}

TEST(DataAssetsTest, OtherAssetsRejectValuesTheFormulasCannotUse) {
  // The first entry, 5, is accepted and the 0 after it is refused, so the index in the path is 1.
  EXPECT_EQ(FieldOfError<CarParkContent>(R"({"baseIncome": 1, "defaultSlot": 1, "amountSlotUpgrade": 1,
      "maxSpacingOnGround": 1, "lstCarEntranceDataUpgrade": [5, 0], "lstPriceCarEntranceDataUpgrade": [],
      "securityCameraPrice": 1, "guardCameraPrice": 1})"),
            "lstCarEntranceDataUpgrade[1]");
  EXPECT_EQ(FieldOfError<ListTicketBuildingData>(R"({"maxLineTicketEntrance": 1, "incomeBase": 1, "maxQueue": 1,
      "lstTicketBuilding": [{"CostBase": 1, "Rate": 1, "MaxLevel": 1, "BaseTime": 0, "PriceBuild": 0}]})"),
            "lstTicketBuilding[0].BaseTime");
  // Two fragments against one value: the lengths have to agree, and the error names lstValue as a
  // whole.
  EXPECT_EQ(
      FieldOfError<EpicUpgradeData>(R"({"lstEpicData": [{"epicType": 3, "lstFragment": [1, 2], "lstValue": [1]}]})"),
      "lstEpicData[0].lstValue");
  // Both lists are empty and so agree in length, which leaves the type number 14 as the cause of
  // the error.
  EXPECT_EQ(FieldOfError<EpicUpgradeData>(R"({"lstEpicData": [{"epicType": 14, "lstFragment": [], "lstValue": []}]})"),
            "lstEpicData[0].epicType");
  EXPECT_EQ(FieldOfError<ListMarketingCampaignData>(
                R"({"lstMarketingCampaignData": [{"percentVisitors": -100, "timeCampain": 1}]})"),
            "lstMarketingCampaignData[0].percentVisitors");
}

// Values no design can mean, each put into one file of a copy of the fixture park and read through the
// park's own loader: the error names that file and the field.
TEST(DataAssetsTest, ValuesNoDesignCanMeanAreRefusedNamingFileAndField) {
  struct Case {
    // The name without its extension; ".json" is added when the path is built.
    const char* file;
    // Same place as the field below in another notation: "/lstTicketBuilding/1/PriceBuild" here is
    // "lstTicketBuilding[1].PriceBuild" in the error.
    const char* pointer;  // the value changed (JSON pointer)
    std::optional<nlohmann::json> value;  // set (an optional field is added); none: the field is taken out
    const char* field;
  };
  // Besides negative values the rows probe the upper limits of times. 2147483648.0 is one more
  // than the largest 32-bit int, 2147483647 is that int itself, and 1e9 is well below it, so a
  // time can be refused even though it would fit an int.
  const Case cases[] = {
      {"ListGameInParkData", "/lstGameInParkContentData/0/duration", 2147483648.0, "lstGameInParkContentData[0].duration"},
      {"ListGameInParkData", "/lstGameInParkContentData/1/duration", -12.5, "lstGameInParkContentData[1].duration"},
      {"ListGameInParkData", "/lstGameInParkContentData/0/costBase", -1, "lstGameInParkContentData[0].costBase"},
      {"ListGameInParkData", "/lstGameInParkContentData/0/listEpicGameData/0/lstValue/0", -10,
       "lstGameInParkContentData[0].listEpicGameData[0].lstValue[0]"},
      {"ListTicketBuildingData", "/lstTicketBuilding/0/BaseTime", 2147483647, "lstTicketBuilding[0].BaseTime"},
      {"ListTicketBuildingData", "/lstTicketBuilding/1/PriceBuild", -1500, "lstTicketBuilding[1].PriceBuild"},
      {"AdsBoosterData", "/timeSpeedTicketEntrance", -60, "timeSpeedTicketEntrance"},
      {"AdsBoosterData", "/timeRevenue", -1, "timeRevenue"},
      {"AdsBoosterData", "/valueSpeedTicketEntrance", -2, "valueSpeedTicketEntrance"},
      {"AdsBoosterData", "/timeFreeCheckIn", 2147483647, "timeFreeCheckIn"},
      {"AdsBoosterData", "/percentFreeCheckIn", -5, "percentFreeCheckIn"},
      {"ListMarketingCampaignData", "/lstMarketingCampaignData/1/priceActive", -1,
       "lstMarketingCampaignData[1].priceActive"},
      {"ListMarketingCampaignData", "/lstMarketingCampaignData/0/timeCampain", 1e9,
       "lstMarketingCampaignData[0].timeCampain"},
      {"EpicUpgradeData", "/lstEpicData/0/lstValue/1", -10, "lstEpicData[0].lstValue[1]"},
      {"RestroomData", "/LstPriceToilet/1", -900, "LstPriceToilet[1]"},
      {"RestroomData", "/CostBase", std::nullopt, "CostBase"},
      {"CarParkContent", "/securityCameraPrice", std::nullopt, "securityCameraPrice"},
      {"IslandData", "/lstIslandData/1/price", -1, "lstIslandData[1].price"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + c.pointer);
    // A new copy for each row keeps the bad value of one row from causing the error expected in
    // the next.
    FixturePark park;
    const std::filesystem::path file = park.Path() / (std::string(c.file) + ".json");
    nlohmann::json doc = LoadJsonFile(file);
    const nlohmann::json::json_pointer at(c.pointer);
    // Writing through a JSON pointer creates missing parents, so a mistyped path would quietly add
    // a new record instead of changing the real one. For a top-level field the parent is the
    // document itself.
    ASSERT_TRUE(doc.contains(at.parent_pointer())) << "the fixture has the field's record";
    if (c.value)
      doc[at] = *c.value;
    else
      doc[at.parent_pointer()].erase(at.back());
    // The stream is a temporary, so it is flushed and closed at the end of this statement. A named
    // stream still open at the Load below could leave the file incomplete.
    std::ofstream(file) << doc.dump(2);
    try {
      GameDataAssets::Load(park.Path());
      ADD_FAILURE() << "read without an error";
    } catch (const DataError& e) {
      // The full path is compared, so the loader has to report the file inside this copy, not just
      // its name.
      EXPECT_EQ(e.file, file.string());
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
}

TEST(DataAssetsTest, AnIslandMayOnlyNameAttractionsOfThePark) {
  ListGameInParkData games;
  // The park holds a single attraction, WHEEL. The island names types 5 and 13: 5 is WHEEL and is
  // found, while 13 is CINEMA and has no record, so the error points at index 1.
  games.lstGameInParkContentData.resize(1);
  games.lstGameInParkContentData[0].constructionType = ConstructionType::WHEEL;
  nlohmann::json doc = ParseJson(
      R"({"lstIslandData": [{"multiplier": 0, "price": 0, "lstGameInParkAvailable": [5, 13]}]})", "IslandData.json");
  try {
    IslandData::FromJson(JsonReader(doc, "IslandData.json"), games);
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(e.field, "lstIslandData[0].lstGameInParkAvailable[1]");
    // The message has to give the type by its name, since the number 13 alone would tell a data
    // author little.
    EXPECT_NE(std::string(e.what()).find("CINEMA"), std::string::npos);
  }
}

}  // namespace
}  // namespace cretacea
