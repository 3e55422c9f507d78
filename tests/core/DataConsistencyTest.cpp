// Data the park's rules cannot use is refused at load, naming the field: cars, queue slots, milestones, indexes,
// dialogs, tutorial steps, egg machines and quests.
#include "core/GameDataAssets.h"
#include "boosts/AdsBoosterData.h"
#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/RestroomData.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"
#include "progression/EpicMachineData.h"
#include "progression/EpicUpgradeData.h"
#include "progression/QuestData.h"
#include "progression/TutorialStepData.h"
#include "ui/ListDialogData.h"
#include "ui/ListMarketingCampaignData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace cretacea {
namespace {

using ReadAsset = std::function<void(const JsonReader&)>;

// The field of the DataError that reading `text` raises, or "" when it reads.
std::string FieldOfError(const ReadAsset& read, const std::string& text) {
  // Parsing is inside the try as well, so a DataError raised while parsing is caught here too; an
  // exception of another type leaves the function and fails the test.
  try {
    // The parsed document is a named local so that it outlives the reader made from it in the next
    // statement.
    nlohmann::json doc = ParseJson(text, "Asset.json");
    read(JsonReader(doc, "Asset.json"));
    return "";
  } catch (const DataError& e) {
    // A wrong file name is recorded without stopping, so the field is still returned and compared.
    // The fatal ASSERT form cannot be used in a function that returns a value.
    EXPECT_EQ(e.file, "Asset.json");
    return e.field;
  }
}

// Makes a reader for an asset type that needs nothing but its own text. T appears in no parameter,
// so callers must name it, as in As<CarParkContent>().
template <class T>
ReadAsset As() {
  // The value read is dropped, because a case only asks whether reading throws and which field is
  // named.
  return [](const JsonReader& at) { at.As<T>(); };
}

// Replaces the first occurrence only and leaves the caller's text alone, since the text comes in
// by value. A pattern that occurs more than once must carry enough of its surroundings to pick the
// place meant.
std::string Edit(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  // Without this check a mistyped pattern would return the text unchanged, and a case that expects
  // "" would pass without testing its edit.
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One asset text and the path of the field it must be refused for, where "" means the text must
// read. FieldOfError returns a std::string, so the comparison is by content and not by pointer.
struct Case {
  std::string text;
  const char* field;
};

// Runs each text through the reader on its own. A mismatch prints the whole text and the loop goes
// on, so one run shows all the cases that fail.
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

// The queue amount matters only while there is a queue upgrade to buy: an amount of 2 is refused
// with one price in lstPriceUpgradeQueue and accepted once that list is empty. Seats and queue
// slots at the start must both be above zero.
TEST(DataConsistencyTest, SeatsFillWholeCarsAndEachQueueUpgradeOpensOneSlot) {
  // For the wheel, 4 seats with 4 per car is one car, 6 with 4 leaves a car half full, and 6 with
  // 3 is two cars and reads. An amount of 0 gives no car size at all. With no seat upgrades to
  // buy, even 3 seats with an amount of 4 are accepted.
  const std::string kWheel = Wheel();
  // The train must start with exactly one car. 6 seats do not fill whole cars, and 8 seats are two
  // cars where the first seat level has one; emptying the upgrade list does not make 8 acceptable.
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
  // The record is read on its own here, so the expected names carry no list name or index in
  // front.
  ExpectFields(As<GameInParkData>(), cases);
}

// Amounts are checked whether they are JSON numbers or numbers held in text, as the prices "-5"
// show. Nested fields are named by their path, with dots between names and a zero-based index for
// list entries.
TEST(DataConsistencyTest, MilestonesPricesAndRatesMustBeUsable) {
  // Milestone levels and multipliers are edited together so that both lists keep the same length
  // and the level list is the only thing wrong. In [10, 5] the second entry is named, because it
  // falls below the one before it.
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
  // The last milestone, 10, is the top level, so a seat upgrade at level 10 reads and one at level
  // 11 is refused. In the figure case the edit takes the closing brace along, which puts the new
  // list inside the object.
  ExpectFields(As<GameInParkData>(), cases);
}

// A repeated kind is reported at the later record, so two roller coasters give index 1. Kind 0 is
// refused as an attraction, although other assets may use that number.
TEST(DataConsistencyTest, TheAttractionListHoldsEachAttractionKindOnce) {
  const std::string wheel = Wheel();
  // The records are joined as strings because raw literals cannot take in kTrain or an edited copy
  // of it.
  const std::vector<Case> cases = {
      {"{\"lstGameInParkContentData\": [" + kTrain + ", " + wheel + "]}", ""},
      {"{\"lstGameInParkContentData\": [" + Edit(kTrain, R"("constructionType": 4)", R"("constructionType": 0)") + "]}",
       "lstGameInParkContentData[0].constructionType"},
      {"{\"lstGameInParkContentData\": [" + kTrain + ", " + kTrain + "]}",
       "lstGameInParkContentData[1].constructionType"},
  };
  // Only a read of the whole list can find a repeated kind, since each of the two records is valid
  // when read alone.
  ExpectFields(As<ListGameInParkData>(), cases);
}

// The blocks do not depend on each other, and a failed expectation in one does not keep the later
// ones from running.
TEST(DataConsistencyTest, OtherAssetsMustFitThePopupsThatIndexThem) {
  // Three entrance levels take two prices, one for each step between levels: 100 leads from the
  // first to the second and 400 from the second to the third.
  const std::string carPark = R"({"baseIncome": 0.5, "defaultSlot": 8, "amountSlotUpgrade": 4,
    "maxSpacingOnGround": 24, "lstCarEntranceDataUpgrade": [4, 6, 8], "lstPriceCarEntranceDataUpgrade": [100, 400],
    "securityCameraPrice": 1000, "guardCameraPrice": 5000})";
  // A price list of the wrong length is named as a whole, while a bad entry in a list of the right
  // length is named with its index.
  const std::vector<Case> carParkCases = {
      {carPark, ""},
      {Edit(carPark, "[100, 400]", "[100]"), "lstPriceCarEntranceDataUpgrade"},
      {Edit(carPark, "[100, 400]", "[100, -400]"), "lstPriceCarEntranceDataUpgrade[1]"},
      {Edit(carPark, R"("defaultSlot": 8)", R"("defaultSlot": 0)"), "defaultSlot"},
      {Edit(carPark, R"("baseIncome": 0.5)", R"("baseIncome": -0.5)"), "baseIncome"},
  };
  ExpectFields(As<CarParkContent>(), carParkCases);

  // The line limit of 2 equals the number of booth records. A limit of 3 would point past the last
  // record, and a limit of 0 would leave no booth in use.
  const std::string booths = R"({"maxLineTicketEntrance": 2, "incomeBase": 2, "maxQueue": 10, "lstTicketBuilding": [
    {"CostBase": 40, "Rate": 1.2, "MaxLevel": 20, "BaseTime": 10, "PriceBuild": 0},
    {"CostBase": 80, "Rate": 1.2, "MaxLevel": 20, "BaseTime": 10, "PriceBuild": 500}]})";
  // Both booths share the same Rate and MaxLevel, so a short pattern would hit the first booth
  // each time. Running the pattern on to PriceBuild picks the booth: 500 is the second, 0 the
  // first.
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

  // Unlike the car park, this list has a price for each toilet including the first, whose price is
  // 0. MaxToilet 3 therefore needs three entries, and two are refused.
  const std::string restroom = R"({"LevelMax": 10, "MaxToilet": 3, "CostBase": 300, "Rate": 1.5,
    "LstPriceToilet": [0, 500, 900]})";
  const std::vector<Case> restroomCases = {
      {restroom, ""},
      {Edit(restroom, "[0, 500, 900]", "[0, 500]"), "LstPriceToilet"},
      {Edit(restroom, R"("Rate": 1.5)", R"("Rate": 0)"), "Rate"},
      {Edit(restroom, R"("LevelMax": 10)", R"("LevelMax": 0)"), "LevelMax"},
  };
  ExpectFields(As<RestroomData>(), restroomCases);

  // Four campaigns are needed; with three left the list itself is named, as no single record is
  // wrong. The keys must be written exactly as the asset spells them, including timeCampain.
  const std::string campaigns = R"({"lstMarketingCampaignData": [{"percentVisitors": 20, "timeCampain": 5},
    {"percentVisitors": 40, "timeCampain": 10},
    {"percentVisitors": 60, "timeCampain": 20}, {"percentVisitors": 100, "timeCampain": 30}]})";
  // The record is removed together with the comma before it, otherwise the text would stop being
  // valid JSON and the case would test the parser.
  const std::vector<Case> campaignCases = {
      {campaigns, ""},
      {Edit(campaigns, R"(, {"percentVisitors": 100, "timeCampain": 30})", ""), "lstMarketingCampaignData"},
      {Edit(campaigns, R"("timeCampain": 5)", R"("timeCampain": 0)"), "lstMarketingCampaignData[0].timeCampain"},
  };
  ExpectFields(As<ListMarketingCampaignData>(), campaignCases);

  // The investor entries must rise in percent: 60 then 120 reads, while 60 then 50 is refused at
  // the second entry.
  const std::string boosts = R"({"timeSpeedGameInPark": 120, "valueSpeedGameInPark": 2, "valueRevenue": 2,
    "amountUserInShip": 10, "timeFreeCheckIn": 60, "percentFreeCheckIn": 70, "percentCallShip": 30,
    "percentIncreaseSpeedGame": 70, "valueRewardOffline": 3,
    "lstInvestorRewardPercent": [{"percent": 60, "value": 3}, {"percent": 120, "value": 6}]})";
  // A percentage of 130 is refused, and so is 0 for the times and reward values tried here. An
  // investor value of 1.5 is refused where 3 and 6 are read.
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

  // These texts are short enough to write out in full. Type 10 is accepted and type 12 is not.
  // When both lists of a figure are empty, the error names lstFragment.
  const std::vector<Case> figureCases = {
      {R"({"lstEpicData": [{"epicType": 10, "lstFragment": [1], "lstValue": [5]}]})", ""},
      {R"({"lstEpicData": [{"epicType": 12, "lstFragment": [1], "lstValue": [5]}]})", "lstEpicData[0].epicType"},
      {R"({"lstEpicData": [{"epicType": 0, "lstFragment": [], "lstValue": []}]})", "lstEpicData[0].lstFragment"},
  };
  ExpectFields(As<EpicUpgradeData>(), figureCases);
}

// An island without a bonus is fine, so a multiplier of 0 reads, but -10 would lower the income
// and is refused. At least one island must exist.
TEST(DataConsistencyTest, IslandsStartWithTheFirstAndNeverTakeIncomeAway) {
  // The attraction list is built in memory with only the kind filled in, since the islands refer
  // to attractions by kind. The 4 in lstGameInParkAvailable is this roller coaster.
  ListGameInParkData games;
  games.lstGameInParkContentData.resize(1);
  games.lstGameInParkContentData[0].constructionType = ConstructionType::ROLLER_COASTER;
  // Reading islands takes the attraction list as a second argument, so As cannot be used. The list
  // is captured by reference and must stay alive until the cases have run.
  ReadAsset read = [&games](const JsonReader& at) { IslandData::FromJson(at, games); };
  const std::vector<Case> cases = {
      {R"({"lstIslandData": [{"multiplier": 0, "price": 0, "lstGameInParkAvailable": [4]}]})", ""},
      {R"({"lstIslandData": []})", "lstIslandData"},
      {R"({"lstIslandData": [{"multiplier": -10, "price": 0, "lstGameInParkAvailable": []}]})",
       "lstIslandData[0].multiplier"},
  };
  ExpectFields(read, cases);
}

// Each asset here has a fixed set of keys that must all be present. A missing key is reported on
// the list, and a key out of range on the record that holds it.
TEST(DataConsistencyTest, DialogsStepsAndMachinesHoldWhatTheirUsersLookUp) {
  // Kinds 0 to 6 appear once each, which is the smallest list that reads.
  const std::string dialogs =
      R"({"lstDialogData": [{"dialogType": 0, "content": "a"}, {"dialogType": 1, "content": "b"},
    {"dialogType": 2, "content": "c"}, {"dialogType": 3, "content": "d"}, {"dialogType": 4, "content": "e"},
    {"dialogType": 5, "content": "f"}, {"dialogType": 6, "content": "g"}]})";
  // Changing kind 0 to 7 breaks two rules at once, as 7 is no kind and kind 0 is then missing; the
  // error must name the record. A record without content is named by the absent field.
  const std::vector<Case> dialogCases = {
      {dialogs, ""},
      // The first record of a kind is used; a second one is allowed.
      {Edit(dialogs, R"({"dialogType": 6, "content": "g"})",
            R"({"dialogType": 6, "content": "g"}, {"dialogType": 0, "content": "h"})"),
       ""},
      // Every kind is some offer's dialog.
      {Edit(dialogs, R"(, {"dialogType": 3, "content": "d"})", ""), "lstDialogData"},
      {Edit(dialogs, R"("dialogType": 0)", R"("dialogType": 7)"), "lstDialogData[0].dialogType"},
      {Edit(dialogs, R"(, "content": "b")", ""), "lstDialogData[1].content"},
  };
  ExpectFields(As<ListDialogData>(), dialogCases);

  std::string steps = R"({"lstStepData": [)";
  // Doubled braces come out of fmt as single ones. The first placeholder takes the separator,
  // which is empty for step 0, so i = 1 adds , {"lstDialog": ["step_1"]} and no comma is left at
  // either end.
  for (int i = 0; i < 16; ++i) steps += fmt::format(R"({}{{"lstDialog": ["step_{}"]}})", i ? ", " : "", i);
  steps += "]}";
  // A step may have more lines and a content note. Each line must hold text, so an empty second
  // line is named with its own index. The patterns include the quotes and brackets, which keeps
  // step_1 apart from step_15.
  const std::vector<Case> stepCases = {
      {steps, ""},
      {Edit(steps, R"({"lstDialog": ["step_15"]})", R"({"lstDialog": ["step_15", "step_15b"], "content": "note"})"),
       ""},
      // Steps 0 to 15 are all read.
      {Edit(steps, R"(, {"lstDialog": ["step_15"]})", ""), "lstStepData"},
      // A step opens on its first line.
      {Edit(steps, R"(["step_3"])", "[]"), "lstStepData[3].lstDialog"},
      {Edit(steps, R"(["step_0"])", R"(["step_0", ""])"), "lstStepData[0].lstDialog[1]"},
  };
  ExpectFields(As<TutorialStepData>(), stepCases);

  // There are two machine types, 0 and 1, with one row each. The second row's type is the only
  // "EpicMachineType": 1 in the text, so the edits below need no longer pattern.
  const std::string machines = R"({"lstMachineData": [
    {"price": 30, "EpicMachineType": 0, "NormalEpic": 10, "SpecialEpic": 2, "CollectorEpic": 0},
    {"price": 90, "EpicMachineType": 1, "NormalEpic": 15, "SpecialEpic": 10, "CollectorEpic": 5}]})";
  // Single counts may be 0, as CollectorEpic is in the first row, but not all of them. Setting 10
  // and 2 to 0 leaves a sum of 0, and the error then names the whole record because no one field
  // is at fault.
  const std::vector<Case> machineCases = {
      {machines, ""},
      // The shop keeps the later row of a type.
      {Edit(machines, "]}",
            R"(, {"price": 40, "EpicMachineType": 0, "NormalEpic": 1, "SpecialEpic": 0, "CollectorEpic": 0}]})"),
       ""},
      // Without a row the machine would be sold for nothing and deal nothing.
      {Edit(machines, R"("EpicMachineType": 1)", R"("EpicMachineType": 0)"), "lstMachineData"},
      {Edit(machines, R"("EpicMachineType": 1)", R"("EpicMachineType": 2)"), "lstMachineData[1].EpicMachineType"},
      {Edit(machines, R"("price": 30)", R"("price": 0)"), "lstMachineData[0].price"},
      {Edit(machines, R"("SpecialEpic": 2)", R"("SpecialEpic": -2)"), "lstMachineData[0].SpecialEpic"},
      {Edit(machines, R"("NormalEpic": 10, "SpecialEpic": 2)", R"("NormalEpic": 0, "SpecialEpic": 0)"),
       "lstMachineData[0]"},
  };
  ExpectFields(As<EpicMachineData>(), machineCases);
}

// One quest in the asset's form.
std::string Quest(int construction, int quest, const std::string& target, const std::string& types,
                  const std::string& rewards) {
  // Targets, reward types and rewards are each one text with a number per level, such as "2 5 10"
  // for three levels. They go in without escaping, so an argument must not contain a quote.
  return fmt::format(R"({{"constructionType": {}, "questType": {}, "title": "t", "description": "d", "target": "{}",
    "rewardType": "{}", "reward": "{}"}})",
                     construction, quest, target, types, rewards);
}

// Quest limits come from other assets, so the test fixes those first and then tries the last
// reachable target and the one after it for each kind of progress.
TEST(DataConsistencyTest, QuestsMustBeMeasuredReachableAndDistinct) {
  // The roller coaster of kTrain: top level 10, one seat upgrade (seat levels to 2), queue 6 plus one slot.
  nlohmann::json gamesDoc = ParseJson("{\"lstGameInParkContentData\": [" + kTrain + "]}", "Games.json");
  // The attractions are read through the normal reader, so the limits come from the same roller
  // coaster text the tests above use.
  const ListGameInParkData games = JsonReader(gamesDoc, "Games.json").As<ListGameInParkData>();
  ListTicketBuildingData booths;
  booths.maxLineTicketEntrance = 2;
  // Three records with a line limit of 2 show that only the booths within the limit count. If the
  // third one did, its level 30 would make the target 21 reachable.
  booths.lstTicketBuilding.resize(3);
  // The highest level among the booths in use sets the limit, so 20 is reachable although the
  // second booth stops at 15.
  booths.lstTicketBuilding[0].MaxLevel = 20;
  booths.lstTicketBuilding[1].MaxLevel = 15;
  booths.lstTicketBuilding[2].MaxLevel = 30;  // a booth that can never be built
  CarParkContent carPark;
  // A quest counts entrance levels and not the values in this list: three entries make 3 the last
  // target that reads and 4 the first that is refused.
  carPark.lstCarEntranceDataUpgrade = {4, 6, 8};
  // The lambda holds references to the three assets above, which live until the end of the test.
  ReadAsset read = [&](const JsonReader& at) { QuestData::FromJson(at, games, booths, carPark); };
  // Wraps one or two quests into the asset. An empty second argument adds neither a record nor a
  // comma.
  auto asset = [](const std::string& a, const std::string& b = "") {
    return "{\"lstQuest\": [" + a + (b.empty() ? "" : ", " + b) + "]}";
  };
  const std::string level = Quest(4, 0, "2 5 10", "1 1 0", "50 100 5");
  // Seat levels end at 2, the start plus one upgrade, and the queue at 6 + 1 = 7. The attraction
  // has no figures, so a figure target of 0 reads and 1 does not. The reward 3000000000 is refused
  // because it is above 2147483647, the largest signed 32-bit number.
  const std::vector<Case> cases = {
      {asset(level), ""},
      // Each kind of progress ends where its upgrades end; visitor counts have no end.
      {asset(Quest(4, 0, "2 5 11", "1 1 0", "50 100 5")), "lstQuest[0].target"},
      {asset(Quest(4, 1, "2", "1", "50")), ""},
      {asset(Quest(4, 1, "3", "1", "50")), "lstQuest[0].target"},
      {asset(Quest(4, 2, "7", "1", "50")), ""},
      {asset(Quest(4, 2, "8", "1", "50")), "lstQuest[0].target"},
      {asset(Quest(4, 3, "100000", "1", "50")), ""},
      {asset(Quest(4, 4, "0", "0", "5")), ""},
      {asset(Quest(4, 4, "1", "0", "5")), "lstQuest[0].target"},
      {asset(Quest(1, 5, "2", "1", "50")), ""},
      {asset(Quest(1, 5, "3", "1", "50")), "lstQuest[0].target"},
      {asset(Quest(1, 6, "20", "1", "50")), ""},
      {asset(Quest(1, 6, "21", "1", "50")), "lstQuest[0].target"},
      {asset(Quest(0, 7, "3", "1", "50")), ""},
      {asset(Quest(0, 7, "4", "1", "50")), "lstQuest[0].target"},
      {asset(Quest(0, 3, "20 100", "1 2", "50 5")), ""},
      // Only the park's constructions, with what the quest list measures for them.
      {asset(Quest(5, 0, "2", "1", "50")), "lstQuest[0].constructionType"},
      {asset(Quest(6, 0, "2", "1", "50")), "lstQuest[0].constructionType"},
      {asset(Quest(1, 0, "2", "1", "50")), "lstQuest[0].questType"},
      {asset(Quest(0, 1, "2", "1", "50")), "lstQuest[0].questType"},
      {asset(Quest(4, 7, "2", "1", "50")), "lstQuest[0].questType"},
      {asset(Quest(4, 8, "2", "1", "50")), "lstQuest[0].questType"},
      // One quest per pair: the pair keys the stored level and the shown list.
      {asset(level, Quest(4, 1, "2", "1", "50")), ""},
      {asset(level, Quest(4, 0, "3", "1", "50")), "lstQuest[1].questType"},
      // One whole number per level in each text, separated by single spaces.
      {asset(Quest(4, 0, "2  5", "1 1", "50 100")), "lstQuest[0].target"},
      {asset(Quest(4, 0, "2 5 ", "1 1", "50 100")), "lstQuest[0].target"},
      {asset(Quest(4, 0, "2 x", "1 1", "50 100")), "lstQuest[0].target"},
      {asset(Quest(4, 0, "", "", "")), "lstQuest[0].target"},
      {asset(Quest(4, 0, "2 5", "1", "50 100")), "lstQuest[0].rewardType"},
      {asset(Quest(4, 0, "2 5", "1 1", "50")), "lstQuest[0].reward"},
      {asset(Quest(4, 0, "2 5", "1 1", "50 3000000000")), "lstQuest[0].reward"},
      // Targets never fall, and every level pays something.
      {asset(Quest(4, 0, "5 2", "1 1", "50 100")), "lstQuest[0].target"},
      {asset(Quest(4, 0, "5 5", "1 1", "50 100")), ""},
      {asset(Quest(4, 0, "2 5", "1 1", "50 0")), "lstQuest[0].reward"},
      {Edit(asset(level), R"("title": "t")", R"("title": "")"), "lstQuest[0].title"},
  };
  // In the case with two quests for the same pair the second one is named, so the first record of
  // a pair stands.
  ExpectFields(read, cases);
}

}  // namespace
}  // namespace cretacea
