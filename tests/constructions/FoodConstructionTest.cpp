// A food stand and its food: the chance to buy, one item per visitor, the wait at the counter, the
// item's lifetime in the hand, and visits that end early.
#include "SideStopKit.h"
#include "constructions/ExtraConstructionData.h"
#include "constructions/FoodConstruction.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"

namespace cretacea::test {
namespace {

class FoodConstructionTest : public SideStopTest {
 protected:
  FoodConstruction* Stand(float percentage, float wait = 1.f) {
    BuildScope build;
    auto* s = CreateObject("FoodStand")->AddComponent<FoodConstruction>();
    s->extraConstructionData.constructionType = ConstructionType::CINEMA;
    s->extraConstructionData.percentage = percentage;
    s->extraConstructionData.delaySecondToGetFood = wait;
    s->extraConstructionData.nameOfFoodPrefab = "Burger";
    s->extraConstructionData.nodeIdDatas = {StopNode(0), StopNode(1)};
    return s;
  }
  // Stands at one of the stand's counters.
  bool AtCounter(Guest* g) const {
    const Vec3 at = g->transform()->position();
    return Math::Distance(at, footpath->GetNodePositon(StopNode(0))) < 1e-3f ||
           Math::Distance(at, footpath->GetNodePositon(StopNode(1))) < 1e-3f;
  }
};

TEST_F(FoodConstructionTest, TheStandsChanceDecidesWhoBuys) {
  struct Case {
    float percentage;
    int low;
    int high;
  };
  for (Case c : {Case{0.f, 0, 0}, Case{100.f, 40, 40}, Case{50.f, 12, 28}}) {
    SCOPED_TRACE(c.percentage);
    SetUp();
    FoodConstruction* stand = Stand(c.percentage, 0.5f);
    std::vector<Guest*> guests;
    std::vector<double> done;
    for (int i = 0; i < 40; ++i) {
      guests.push_back(Visitor());
      stand->ExecuteLogic(guests.back(), Recorder(done));
    }
    host.RunFor(1.5);  // every buyer is served, no item has lived its 2 s yet
    int bought = 0;
    for (Guest* g : guests) bought += HoldsFood(g) ? 1 : 0;
    EXPECT_GE(bought, c.low);
    EXPECT_LE(bought, c.high);
    EXPECT_EQ(done.size(), 40u) << "everyone goes on, buyer or not";
    EXPECT_EQ(stand->PendingVisits(), 0);
    TearDown();
  }
}

TEST_F(FoodConstructionTest, ABuyerWaitsAtACounterAndLeavesWithTheFoodInHand) {
  FoodConstruction* stand = Stand(100.f, 1.5f);
  Guest* g = Visitor();
  std::vector<double> done;
  stand->ExecuteLogic(g, Recorder(done));
  EXPECT_TRUE(done.empty());
  ASSERT_TRUE(host.RunUntil([&] { return AtCounter(g); }, 3.0));
  const double arrived = Time::timeAsDouble();
  host.RunUntil([&] { return !done.empty(); }, 3.0);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_NEAR(done[0] - arrived, 1.5, 2 * kFrame);
  Food* food = g->gameObject()->GetComponentInChildren<Food>();
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(food->transform()->parent()->gameObject()->name(), "Hand");
}

TEST_F(FoodConstructionTest, AVisitorWithFoodOrWithoutAHandIsServedWithoutASecondItem) {
  FoodConstruction* stand = Stand(100.f, 0.5f);
  Guest* g = Visitor();
  std::vector<double> done;
  stand->ExecuteLogic(g, Recorder(done));
  host.RunUntil([&] { return done.size() == 1; }, 3.0);
  stand->ExecuteLogic(g, Recorder(done));
  EXPECT_EQ(done.size(), 2u) << "a visitor who holds food goes on at once";
  host.RunFor(1.0);
  EXPECT_EQ(pools->SpawnedCount("Burger"), 1);
  // Without a hand point the visitor still goes on, empty-handed.
  Guest* handless = Visitor();
  Destroy(handless->gameObject()->FindChildByName("Hand"));
  host.Step();
  stand->ExecuteLogic(handless, Recorder(done));
  host.RunUntil([&] { return done.size() == 3; }, 3.0);
  EXPECT_EQ(done.size(), 3u);
  EXPECT_EQ(pools->SpawnedCount("Burger"), 1);
}

TEST_F(FoodConstructionTest, FoodGoesBackAfterItsLifetimeButNeverTwice) {
  // Each item lives a random 2 to 4 s.
  for (int i = 0; i < 5; ++i) {
    GameObject* item = pools->Spawn("Burger", Vec3(0.f));
    const double t0 = Time::timeAsDouble();
    host.RunUntil([&] { return !Spawned(item); }, 5.0);
    const double lived = Time::timeAsDouble() - t0;
    EXPECT_GE(lived, 2.0 - kFrame);
    EXPECT_LE(lived, 4.0 + kFrame);
  }
  // Taken back early (its visitor left) and handed out again: the first lifetime does not cut the
  // second short.
  GameObject* item = pools->Spawn("Burger", Vec3(0.f));
  host.RunFor(1.0);
  pools->Despawn(item);
  GameObject* again = pools->Spawn("Burger", Vec3(0.f));
  ASSERT_EQ(again, item) << "the pool hands out the same item";
  LogCapture cap;
  host.RunFor(1.9);
  EXPECT_TRUE(Spawned(again));
  host.RunFor(2.2);
  EXPECT_FALSE(Spawned(again));
  EXPECT_EQ(cap.Count(LogLevel::Error, ""), 0) << "no double release";
}

TEST_F(FoodConstructionTest, AVisitThatEndsEarlyNeverCallsBackAndLeavesNothingPending) {
  FoodConstruction* stand = Stand(100.f, 1.f);
  std::vector<double> done;
  // The visitor goes back to the pool on its way to the counter, and comes out again as someone else.
  Guest* g = Visitor();
  stand->ExecuteLogic(g, Recorder(done));
  host.Step(2);
  pools->Despawn(g->gameObject());
  Guest* other = Visitor();
  ASSERT_EQ(other, g);
  host.RunFor(3.0);
  EXPECT_TRUE(done.empty());
  EXPECT_FALSE(HoldsFood(other));
  // The dropped visit is forgotten when the next one begins.
  stand->ExecuteLogic(Visitor(), [] {});
  EXPECT_EQ(stand->PendingVisits(), 1);
  host.RunFor(2.0);
  EXPECT_EQ(stand->PendingVisits(), 0);
  // The stand is removed while a visitor waits at its counter: nothing runs for that visit.
  Guest* waiting = Visitor();
  stand->ExecuteLogic(waiting, Recorder(done));
  ASSERT_TRUE(host.RunUntil([&] { return AtCounter(waiting); }, 3.0));
  host.Step(5);
  Destroy(stand->gameObject());
  host.RunFor(2.0);
  EXPECT_TRUE(done.empty());
  EXPECT_FALSE(HoldsFood(waiting));
}

TEST(ExtraConstructionDataTest, AStandsDataIsReadAndABadFieldIsNamed) {
  struct Case {
    const char* name;
    const char* json;
    std::string field;  // "" for good data
  };
  const Case cases[] = {
      {"good", R"({"constructionType": 13, "percentage": 40, "delaySecondToGetFood": 2, "nameOfFoodPrefab": "Burger",
                   "nodeIdDatas": [5, 6]})",
       ""},
      {"unknown attraction", R"({"constructionType": 999, "percentage": 40, "delaySecondToGetFood": 2,
                   "nameOfFoodPrefab": "Burger", "nodeIdDatas": [5]})",
       "constructionType"},
      {"chance above 100", R"({"constructionType": 13, "percentage": 140, "delaySecondToGetFood": 2,
                   "nameOfFoodPrefab": "Burger", "nodeIdDatas": [5]})",
       "percentage"},
      {"negative wait", R"({"constructionType": 13, "percentage": 40, "delaySecondToGetFood": -1,
                   "nameOfFoodPrefab": "Burger", "nodeIdDatas": [5]})",
       "delaySecondToGetFood"},
      {"no food pool", R"({"constructionType": 13, "percentage": 40, "delaySecondToGetFood": 2,
                   "nameOfFoodPrefab": "", "nodeIdDatas": [5]})",
       "nameOfFoodPrefab"},
      {"no counter", R"({"constructionType": 13, "percentage": 40, "delaySecondToGetFood": 2,
                   "nameOfFoodPrefab": "Burger", "nodeIdDatas": []})",
       "nodeIdDatas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string field;
    try {
      ExtraConstructionData d = JsonReader(ParseJson(c.json, "Stand.json"), "Stand.json").As<ExtraConstructionData>();
      EXPECT_EQ(d.constructionType, ConstructionType::CINEMA);
      EXPECT_EQ(d.nodeIdDatas, (std::vector<int>{5, 6}));
    } catch (const DataError& e) {
      field = e.field;
    }
    EXPECT_EQ(field, c.field);
  }
}

}  // namespace
}  // namespace cretacea::test
