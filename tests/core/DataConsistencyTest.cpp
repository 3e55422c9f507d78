// Data the park's rules cannot use is refused at load, naming the field: cars, queue slots, milestones, indexes.
#include "core/GameDataAssets.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cretacea {
namespace {

using ReadAsset = std::function<void(const JsonReader&)>;

// The field of the DataError that reading `text` raises, or "" when it reads.
std::string FieldOfError(const ReadAsset& read, const std::string& text) {
  try {
    nlohmann::json doc = ParseJson(text, "Asset.json");
    read(JsonReader(doc, "Asset.json"));
    return "";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file, "Asset.json");
    return e.field;
  }
}

template <class T>
ReadAsset As() {
  return [](const JsonReader& at) { at.As<T>(); };
}

std::string Edit(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct Case {
  std::string text;
  const char* field;
};

void ExpectFields(const ReadAsset& read, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(FieldOfError(read, c.text), c.field) << c.text;
}

// A roller coaster: one car of four, one seat upgrade (a second car), one queue upgrade, one milestone.
const std::string kTrain = R"({"priceBuilding": "0", "constructionType": 4,
  "LevelUpgradeData": {"lstDevelopmentGameInPark": [{"titlePopup": "m"}],
    "lstPriceUpgradeSeatsData": [{"price": "10", "level": 5}], "lstPriceUpgradeQueue": ["5"]},
  "multiplierData": {"lstLevelDevelopment": [10], "lstMultiplier": [50]},
  "duration": 25, "seatsDefault": 4, "queueDefault": 6, "costBase": 5, "rate": 1.1, "costBaseIncome": 2,
  "rateIncome": 0.5, "amountSeatsUpgrade": 4, "amountQueueUpgrade": 1})";

// The same as a ferris wheel, whose car size is the seats one upgrade adds.
std::string Wheel() { return Edit(kTrain, R"("constructionType": 4)", R"("constructionType": 5)"); }

TEST(DataConsistencyTest, SeatsFillWholeCarsAndEachQueueUpgradeOpensOneSlot) {
  const std::string kWheel = Wheel();
  const std::vector<Case> cases = {
      {kTrain, ""},
      {kWheel, ""},
      // Trains seat four per car and build one car per seat level.
      {Edit(kTrain, R"("seatsDefault": 4)", R"("seatsDefault": 6)"), "seatsDefault"},
      {Edit(kTrain, R"("amountSeatsUpgrade": 4)", R"("amountSeatsUpgrade": 2)"), "amountSeatsUpgrade"},
      {Edit(kTrain, R"("seatsDefault": 4)", R"("seatsDefault": 8)"), "seatsDefault"},
      {Edit(Edit(kTrain, R"([{"price": "10", "level": 5}])", "[]"), R"("seatsDefault": 4)", R"("seatsDefault": 8)"),
       "seatsDefault"},
      // A wheel's cars hold amountSeatsUpgrade seats each.
      {Edit(kWheel, R"("seatsDefault": 4)", R"("seatsDefault": 6)"), "seatsDefault"},
      {Edit(Edit(kWheel, R"("seatsDefault": 4)", R"("seatsDefault": 6)"), R"("amountSeatsUpgrade": 4)",
            R"("amountSeatsUpgrade": 3)"),
       ""},
      {Edit(kWheel, R"("amountSeatsUpgrade": 4)", R"("amountSeatsUpgrade": 0)"), "amountSeatsUpgrade"},
      {Edit(Edit(kWheel, R"([{"price": "10", "level": 5}])", "[]"), R"("seatsDefault": 4)", R"("seatsDefault": 3)"),
       ""},
      {Edit(kTrain, R"("seatsDefault": 4)", R"("seatsDefault": 0)"), "seatsDefault"},
      // The stored queue grows by amountQueueUpgrade while one more slot opens.
      {Edit(kTrain, R"("amountQueueUpgrade": 1)", R"("amountQueueUpgrade": 2)"), "amountQueueUpgrade"},
      {Edit(Edit(kTrain, R"(["5"])", "[]"), R"("amountQueueUpgrade": 1)", R"("amountQueueUpgrade": 2)"), ""},
      {Edit(kTrain, R"("queueDefault": 6)", R"("queueDefault": 0)"), "queueDefault"},
  };
  ExpectFields(As<GameInParkData>(), cases);
}

TEST(DataConsistencyTest, MilestonesPricesAndRatesMustBeUsable) {
  const std::vector<Case> cases = {
      {Edit(kTrain, R"("duration": 25)", R"("duration": -1)"), "duration"},
      {Edit(kTrain, R"("rate": 1.1)", R"("rate": 0)"), "rate"},
      {Edit(kTrain, R"("costBaseIncome": 2)", R"("costBaseIncome": -2)"), "costBaseIncome"},
      {Edit(kTrain, R"("priceBuilding": "0")", R"("priceBuilding": "-5")"), "priceBuilding"},
      {Edit(kTrain, R"(["5"])", R"(["-5"])"), "LevelUpgradeData.lstPriceUpgradeQueue[0]"},
      // The ticket-price level stops below the last milestone; the popup names each one.
      {Edit(Edit(kTrain, R"("lstLevelDevelopment": [10])", R"("lstLevelDevelopment": [])"), R"("lstMultiplier": [50])",
            R"("lstMultiplier": [])"),
       "multiplierData.lstLevelDevelopment"},
      {Edit(Edit(kTrain, R"("lstLevelDevelopment": [10])", R"("lstLevelDevelopment": [10, 5])"),
            R"("lstMultiplier": [50])", R"("lstMultiplier": [50, 50])"),
       "multiplierData.lstLevelDevelopment[1]"},
      {Edit(kTrain, R"("lstDevelopmentGameInPark": [{"titlePopup": "m"}],)", ""),
       "LevelUpgradeData.lstDevelopmentGameInPark"},
      // A seat upgrade opened only above the top level could never be bought.
      {Edit(kTrain, R"("level": 5)", R"("level": 11)"), "LevelUpgradeData.lstPriceUpgradeSeatsData[0].level"},
      {Edit(kTrain, R"("level": 5)", R"("level": 10)"), ""},
      {Edit(kTrain, R"("amountQueueUpgrade": 1})", R"("amountQueueUpgrade": 1,
         "listEpicGameData": [{"epicType": 0, "lstFragment": [1], "lstValue": [5]}]})"),
       "listEpicGameData[0].epicType"},
  };
  ExpectFields(As<GameInParkData>(), cases);
}

TEST(DataConsistencyTest, TheAttractionListHoldsEachAttractionKindOnce) {
  const std::string wheel = Wheel();
  const std::vector<Case> cases = {
      {"{\"lstGameInParkContentData\": [" + kTrain + ", " + wheel + "]}", ""},
      {"{\"lstGameInParkContentData\": [" + Edit(kTrain, R"("constructionType": 4)", R"("constructionType": 0)") + "]}",
       "lstGameInParkContentData[0].constructionType"},
      {"{\"lstGameInParkContentData\": [" + kTrain + ", " + kTrain + "]}",
       "lstGameInParkContentData[1].constructionType"},
  };
  ExpectFields(As<ListGameInParkData>(), cases);
}

TEST(DataConsistencyTest, OtherAssetsMustFitThePopupsThatIndexThem) {
  const std::string carPark = R"({"baseIncome": 0.5, "defaultSlot": 8, "amountSlotUpgrade": 4,
    "maxSpacingOnGround": 24, "lstCarEntranceDataUpgrade": [4, 6, 8], "lstPriceCarEntranceDataUpgrade": [100, 400],
    "securityCameraPrice": 1000, "guardCameraPrice": 5000})";
  const std::vector<Case> carParkCases = {
      {carPark, ""},
      {Edit(carPark, "[100, 400]", "[100]"), "lstPriceCarEntranceDataUpgrade"},
      {Edit(carPark, "[100, 400]", "[100, -400]"), "lstPriceCarEntranceDataUpgrade[1]"},
      {Edit(carPark, R"("defaultSlot": 8)", R"("defaultSlot": 0)"), "defaultSlot"},
      {Edit(carPark, R"("baseIncome": 0.5)", R"("baseIncome": -0.5)"), "baseIncome"},
  };
  ExpectFields(As<CarParkContent>(), carParkCases);

  const std::string booths = R"({"maxLineTicketEntrance": 2, "incomeBase": 2, "maxQueue": 10, "lstTicketBuilding": [
    {"CostBase": 40, "Rate": 1.2, "MaxLevel": 20, "BaseTime": 10, "PriceBuild": 0},
    {"CostBase": 80, "Rate": 1.2, "MaxLevel": 20, "BaseTime": 10, "PriceBuild": 500}]})";
  const std::vector<Case> boothCases = {
      {booths, ""},
      {Edit(booths, R"("maxLineTicketEntrance": 2)", R"("maxLineTicketEntrance": 3)"), "maxLineTicketEntrance"},
      {Edit(booths, R"("maxLineTicketEntrance": 2)", R"("maxLineTicketEntrance": 0)"), "maxLineTicketEntrance"},
      {Edit(booths, R"("maxQueue": 10)", R"("maxQueue": 0)"), "maxQueue"},
      {Edit(booths, R"("Rate": 1.2, "MaxLevel": 20, "BaseTime": 10, "PriceBuild": 500)",
            R"("Rate": 0, "MaxLevel": 20, "BaseTime": 10, "PriceBuild": 500)"),
       "lstTicketBuilding[1].Rate"},
      {Edit(booths, R"("MaxLevel": 20, "BaseTime": 10, "PriceBuild": 0)",
            R"("MaxLevel": 0, "BaseTime": 10, "PriceBuild": 0)"),
       "lstTicketBuilding[0].MaxLevel"},
  };
  ExpectFields(As<ListTicketBuildingData>(), boothCases);

  const std::string restroom = R"({"LevelMax": 10, "MaxToilet": 3, "CostBase": 300, "Rate": 1.5,
    "LstPriceToilet": [0, 500, 900]})";
  const std::vector<Case> restroomCases = {
      {restroom, ""},
      {Edit(restroom, "[0, 500, 900]", "[0, 500]"), "LstPriceToilet"},
      {Edit(restroom, R"("Rate": 1.5)", R"("Rate": 0)"), "Rate"},
      {Edit(restroom, R"("LevelMax": 10)", R"("LevelMax": 0)"), "LevelMax"},
  };
  ExpectFields(As<RestroomData>(), restroomCases);

  const std::string campaigns = R"({"lstMarketingCampaignData": [{"percentVisitors": 20, "timeCampain": 5},
    {"percentVisitors": 40, "timeCampain": 10},
    {"percentVisitors": 60, "timeCampain": 20}, {"percentVisitors": 100, "timeCampain": 30}]})";
  const std::vector<Case> campaignCases = {
      {campaigns, ""},
      {Edit(campaigns, R"(, {"percentVisitors": 100, "timeCampain": 30})", ""), "lstMarketingCampaignData"},
      {Edit(campaigns, R"("timeCampain": 5)", R"("timeCampain": 0)"), "lstMarketingCampaignData[0].timeCampain"},
  };
  ExpectFields(As<ListMarketingCampaignData>(), campaignCases);

  const std::string boosts = R"({"timeSpeedGameInPark": 120, "valueSpeedGameInPark": 2, "valueRevenue": 2,
    "amountUserInShip": 10, "timeFreeCheckIn": 60, "percentFreeCheckIn": 70, "percentCallShip": 30,
    "percentIncreaseSpeedGame": 70, "valueRewardOffline": 3,
    "lstInvestorRewardPercent": [{"percent": 60, "value": 3}, {"percent": 120, "value": 6}]})";
  const std::vector<Case> boostCases = {
      {boosts, ""},
      {Edit(boosts, R"("percentCallShip": 30)", R"("percentCallShip": 130)"), "percentCallShip"},
      {Edit(boosts, R"("timeFreeCheckIn": 60)", R"("timeFreeCheckIn": 0)"), "timeFreeCheckIn"},
      {Edit(boosts, R"("valueRewardOffline": 3)", R"("valueRewardOffline": 0)"), "valueRewardOffline"},
      {Edit(boosts, R"("valueRevenue": 2)", R"("valueRevenue": 0)"), "valueRevenue"},
      {Edit(boosts, R"({"percent": 120, "value": 6})", R"({"percent": 50, "value": 6})"),
       "lstInvestorRewardPercent[1].percent"},
      {Edit(boosts, R"({"percent": 60, "value": 3})", R"({"percent": 60, "value": 1.5})"),
       "lstInvestorRewardPercent[0].value"},
  };
  ExpectFields(As<AdsBoosterData>(), boostCases);

  const std::vector<Case> figureCases = {
      {R"({"lstEpicData": [{"epicType": 10, "lstFragment": [1], "lstValue": [5]}]})", ""},
      {R"({"lstEpicData": [{"epicType": 12, "lstFragment": [1], "lstValue": [5]}]})", "lstEpicData[0].epicType"},
      {R"({"lstEpicData": [{"epicType": 0, "lstFragment": [], "lstValue": []}]})", "lstEpicData[0].lstFragment"},
  };
  ExpectFields(As<EpicUpgradeData>(), figureCases);
}

TEST(DataConsistencyTest, IslandsStartWithTheFirstAndNeverTakeIncomeAway) {
  ListGameInParkData games;
  games.lstGameInParkContentData.resize(1);
  games.lstGameInParkContentData[0].constructionType = ConstructionType::ROLLER_COASTER;
  ReadAsset read = [&games](const JsonReader& at) { IslandData::FromJson(at, games); };
  const std::vector<Case> cases = {
      {R"({"lstIslandData": [{"multiplier": 0, "price": 0, "lstGameInParkAvailable": [4]}]})", ""},
      {R"({"lstIslandData": []})", "lstIslandData"},
      {R"({"lstIslandData": [{"multiplier": -10, "price": 0, "lstGameInParkAvailable": []}]})",
       "lstIslandData[0].multiplier"},
  };
  ExpectFields(read, cases);
}

}  // namespace
}  // namespace cretacea
