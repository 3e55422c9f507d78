// Figures: levels from stored fragments, their bonuses, their records, their storage and icons.
#include "CoreTestBase.h"
#include "EconomyTestSupport.h"

namespace cretacea::test {
namespace {

// Gives the park two figures of the same kind and one attraction its own figure. The tests then
// move the stored fragments and watch level and bonus follow.
class FiguresTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FinishedTutorial();
    GameDataAssets park = SmallPark();
    // The second record would give a bonus of 99 after a single fragment, so a lookup that took
    // the wrong one would show at once.
    park.epicUpgradeData->lstEpicData = {Figure(EpicType::SERVICE_SUSHI, {2, 3, 5}, {10, 20, 40}),
                                        Figure(EpicType::SERVICE_SUSHI, {1}, {99})};
    park.lstGameInParkData->lstGameInParkContentData[1].listEpicGameData = {
        Figure(EpicType::GAME_INCREASE_SPEED, {1, 1}, {30, 60})};
    // The figures are put in before the store is made, so each test starts with them in place.
    MakeStore(park);
  }
};

// Each level uses up its own need on top of the earlier ones. With 4 fragments the total 2 is
// reached and 5 is not, so the level is 1 and the bonus 10. Fragments beyond 10 change nothing.
TEST_F(FiguresTest, LevelFollowsTheStoredFragments) {
  EpicData sushi = EconomyManager::GetEpicData(EpicType::SERVICE_SUSHI);
  struct Case {
    int fragments;
    int level;
    int bonus;
  };
  // Needs 2, 3 and 5: running totals 2, 5, 10.
  for (Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 1, 10}, Case{4, 1, 10}, Case{5, 2, 20}, Case{9, 2, 20},
                 Case{10, 3, 40}, Case{25, 3, 40}}) {
    SCOPED_TRACE(c.fragments);
    // The key is written directly, so the levels are tested without relying on the setter.
    prefs.SetInt("EpicFragmentsSERVICE_SUSHI", c.fragments);
    EXPECT_EQ(EconomyManager::GetCurrentLevelEpic(sushi), c.level);
    EXPECT_EQ(EconomyManager::CalculatorEpicValue(EpicType::SERVICE_SUSHI), c.bonus);
  }
}

// A kind with no record gives an empty EpicData and a bonus of 0, so callers get a value and not
// an error.
TEST_F(FiguresTest, RecordsAreTheFirstOfTheirKindOrEmpty) {
  EXPECT_EQ(EconomyManager::GetEpicData(EpicType::SERVICE_SUSHI).lstValue, (std::vector<int>{10, 20, 40}));
  EXPECT_EQ(EconomyManager::GetEpicData(EpicType::SERVICE_TIME_CLOSE), EpicData{});
  EXPECT_EQ(EconomyManager::CalculatorEpicValue(EpicType::SERVICE_TIME_CLOSE), 0);
  const GameInParkData& wheel = *GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::WHEEL);
  EXPECT_EQ(EconomyManager::GetEpicGameData(wheel, EpicType::GAME_INCREASE_SPEED).lstValue, (std::vector<int>{30, 60}));
  EXPECT_EQ(EconomyManager::GetEpicGameData(wheel, EpicType::GAME_REDUCE_COST), EpicData{});
}

TEST_F(FiguresTest, FragmentsAreStoredParkWideOrPerAttraction) {
  const GameInParkData& wheel = *GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::WHEEL);
  EconomyManager::SetFragmentEpic(EpicType::GAME_INCREASE_SPEED, &wheel, 1);
  EconomyManager::SetFragmentEpic(EpicType::SERVICE_SUSHI, nullptr, 4);
  // The default of -1 tells a missing key from a stored 0. An attraction's key ends with its name,
  // while the park-wide key stops after the figure type.
  EXPECT_EQ(prefs.GetInt("EpicFragmentsGAME_INCREASE_SPEEDWHEEL", -1), 1);
  EXPECT_EQ(prefs.GetInt("EpicFragmentsSERVICE_SUSHI", -1), 4);
  EXPECT_EQ(EconomyManager::GetFragmentsEpicGame(wheel, EpicType::GAME_INCREASE_SPEED), 1);
  EXPECT_EQ(EconomyManager::GetFragmentEpic(EpicType::SERVICE_SUSHI), 4);
  EXPECT_EQ(EconomyManager::GetCurrentLevelEpicGame(wheel, wheel.listEpicGameData[0]), 1);
}

TEST_F(FiguresTest, IconTags) {
  struct Case {
    EpicType type;
    const char* tag;
  };
  // Types without an icon give an empty tag, and so does the number 40 made by a cast.
  for (Case c : {Case{EpicType::SERVICE_SUSHI, "<sprite=1>"}, Case{EpicType::GAME_INCREASE_PROFIT, "<sprite=1>"},
                 Case{EpicType::GAME_REDUCE_COST, "<sprite=0>"}, Case{EpicType::SERVICE_TIME_CLOSE, "<sprite=2>"},
                 Case{EpicType::VISITOR_MOVE_FASTER, "<sprite=3>"},
                 Case{EpicType::VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE, "<sprite=4>"},
                 Case{EpicType::VIDEO_INCREASE_VIP_CAMPAIGN, ""}, Case{static_cast<EpicType>(40), ""}}) {
    EXPECT_EQ(EconomyManager::GetIconEpic(c.type), c.tag) << ToString(c.type);
  }
}

}  // namespace
}  // namespace cretacea::test
