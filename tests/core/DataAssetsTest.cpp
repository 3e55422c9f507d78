// The park's data assets: read from JSON files, and bad data named by file and field.
#include "core/GameDataAssets.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace cretacea {
namespace {

const std::filesystem::path kPark = std::filesystem::path(CRETACEA_TEST_FIXTURES) / "core" / "park";

TEST(DataAssetsTest, ReadsEveryAssetOfThePark) {
  GameDataAssets a = GameDataAssets::Load(kPark);
  ASSERT_EQ(a.lstGameInParkData.lstGameInParkContentData.size(), 2u);
  const GameInParkData& roller = a.lstGameInParkData.lstGameInParkContentData[0];
  EXPECT_EQ(roller.constructionType, ConstructionType::ROLLER_COASTER);
  EXPECT_EQ(roller.LevelUpgradeData.lstPriceUpgradeSeatsData[0].price, "150");
  EXPECT_EQ(roller.LevelUpgradeData.lstPriceUpgradeSeatsData[0].level, 2);
  EXPECT_EQ(roller.LevelUpgradeData.lstDevelopmentGameInPark[0].titlePopup, "milestone_1");
  EXPECT_FLOAT_EQ(roller.rate, 1.2f);
  ASSERT_EQ(roller.listEpicGameData.size(), 1u);
  EXPECT_EQ(roller.listEpicGameData[0].epicType, EpicType::GAME_INCREASE_PROFIT);
  EXPECT_EQ(roller.lstCameraZoomData[0].position, Vec3(1, 2, 3));
  EXPECT_EQ(a.lstGameInParkData.lstGameInParkContentData[1].constructionType, ConstructionType::UpDownGame);
  EXPECT_EQ(a.carParkContent.lstCarEntranceDataUpgrade, (std::vector<int>{5, 8, 12}));
  EXPECT_EQ(a.ticketBuildingData.lstTicketBuilding[1].PriceBuild, 1500);
  EXPECT_EQ(a.lstMarketingCampaignData.lstMarketingCampaignData[1].percentVisitors, 40);
  EXPECT_EQ(a.restroomData.LstPriceToilet.size(), 3u);
  EXPECT_FLOAT_EQ(a.adsBoosterData.valueRevenue, 1.5f);
  EXPECT_EQ(a.adsBoosterData.lstInvestorRewardPercent[2].percent, 120);
  EXPECT_EQ(a.epicUpgradeData.lstEpicData[1].epicType, EpicType::SERVICE_TIME_CLOSE);
  // Islands take the attraction records they name.
  ASSERT_EQ(a.islandData.lstIslandData.size(), 2u);
  const IslandItem& second = a.islandData.lstIslandData[1];
  ASSERT_EQ(second.lstGameInParkAvailable.size(), 2u);
  EXPECT_EQ(second.lstGameInParkAvailable[0].constructionType, ConstructionType::UpDownGame);
  EXPECT_EQ(second.lstGameInParkAvailable[1].priceBuilding, "0");
  EXPECT_EQ(second.price, 1e6);
}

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
  try {
    nlohmann::json doc = ParseJson(text, "Asset.json");
    JsonReader(doc, "Asset.json").As<T>();
    return "";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "Asset.json");
    return e.field;
  }
}

const char* kGame = R"({"priceBuilding": "10", "constructionType": 5,
  "LevelUpgradeData": {"lstDevelopmentGameInPark": [{"titlePopup": "m"}], "lstPriceUpgradeSeatsData": [{"price": "1"}],
    "lstPriceUpgradeQueue": ["2"]},
  "multiplierData": {"lstLevelDevelopment": [1], "lstMultiplier": [5]},
  "duration": 10, "seatsDefault": 1, "queueDefault": 1, "costBase": 1, "rate": 1, "costBaseIncome": 1,
  "rateIncome": 1, "amountSeatsUpgrade": 1, "amountQueueUpgrade": 1})";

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
  EXPECT_EQ(FieldOfError<CarParkContent>(R"({"baseIncome": 1, "defaultSlot": 1, "amountSlotUpgrade": 1,
      "maxSpacingOnGround": 1, "lstCarEntranceDataUpgrade": [5, 0], "lstPriceCarEntranceDataUpgrade": [],
      "securityCameraPrice": 1, "guardCameraPrice": 1})"),
            "lstCarEntranceDataUpgrade[1]");
  EXPECT_EQ(FieldOfError<ListTicketBuildingData>(R"({"maxLineTicketEntrance": 1, "incomeBase": 1, "maxQueue": 1,
      "lstTicketBuilding": [{"CostBase": 1, "Rate": 1, "MaxLevel": 1, "BaseTime": 0, "PriceBuild": 0}]})"),
            "lstTicketBuilding[0].BaseTime");
  EXPECT_EQ(
      FieldOfError<EpicUpgradeData>(R"({"lstEpicData": [{"epicType": 3, "lstFragment": [1, 2], "lstValue": [1]}]})"),
      "lstEpicData[0].lstValue");
  EXPECT_EQ(FieldOfError<EpicUpgradeData>(R"({"lstEpicData": [{"epicType": 14, "lstFragment": [], "lstValue": []}]})"),
            "lstEpicData[0].epicType");
  EXPECT_EQ(FieldOfError<ListMarketingCampaignData>(
                R"({"lstMarketingCampaignData": [{"percentVisitors": -100, "timeCampain": 1}]})"),
            "lstMarketingCampaignData[0].percentVisitors");
}

TEST(DataAssetsTest, AnIslandMayOnlyNameAttractionsOfThePark) {
  ListGameInParkData games;
  games.lstGameInParkContentData.resize(1);
  games.lstGameInParkContentData[0].constructionType = ConstructionType::WHEEL;
  nlohmann::json doc = ParseJson(
      R"({"lstIslandData": [{"multiplier": 0, "price": 0, "lstGameInParkAvailable": [5, 13]}]})", "IslandData.json");
  try {
    IslandData::FromJson(JsonReader(doc, "IslandData.json"), games);
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(e.field, "lstIslandData[0].lstGameInParkAvailable[1]");
    EXPECT_NE(std::string(e.what()).find("CINEMA"), std::string::npos);
  }
}

}  // namespace
}  // namespace cretacea
