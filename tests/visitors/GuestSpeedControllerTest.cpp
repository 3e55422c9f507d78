// Walking and driving speeds follow the economy, a VIP walks faster until the speed changes.
#include "visitors/GuestManagerKit.h"

#include "core/EconomyManager.h"

namespace cretacea::test {
namespace {

class GuestSpeedControllerTest : public GuestFlowTest {
 protected:
  void SetUp() override {
    GuestFlowTest::SetUp();
    MakeStore();
    MakeGraphs();
    MakePools(2, 1);
    human = EconomyManager::speedHumanDefault;
    car = EconomyManager::speedCarDefault;
  }
  void TearDown() override {
    EconomyManager::speedHumanDefault = human;
    EconomyManager::speedCarDefault = car;
    GuestFlowTest::TearDown();
  }
  float human = 0, car = 0;
};

TEST_F(GuestSpeedControllerTest, AVipWalksHalfAgainAsFastUntilTheSpeedChanges) {
  Guest* g = SpawnGuest();
  EXPECT_FLOAT_EQ(g->MAX_SPEED, 4.f);
  LogCapture cap;
  g->IncreaseSpeedWithIslandLevel();
  g->SetIsVipGuest(true);
  EXPECT_FLOAT_EQ(g->MAX_SPEED, 6.f);
  EXPECT_EQ(cap.Count(LogLevel::Info, "Speed: 6"), 1);
  MessageBus::Current().Send("ChangeSpeedMove");
  EXPECT_FLOAT_EQ(g->MAX_SPEED, 4.f);
  EXPECT_TRUE(g->IsVipGuest());
}

TEST_F(GuestSpeedControllerTest, VisitorsAndCarsTakeANewSpeedOnTheMessage) {
  Guest* g = SpawnGuest();
  Car* c = pools->Spawn("Car", carPath->GetNodePositon(kSpawn))->GetComponent<Car>();
  EXPECT_FLOAT_EQ(c->MAX_SPEED, 10.f);
  EconomyManager::speedHumanDefault = 5.f;
  EconomyManager::speedCarDefault = 12.f;
  MessageBus::Current().Send("ChangeSpeedMove");
  EXPECT_FLOAT_EQ(g->MAX_SPEED, 5.f);
  EXPECT_FLOAT_EQ(c->MAX_SPEED, 12.f);
  g->IncreaseSpeedWithIslandLevel();
  g->ReturnOldSpeed();
  EXPECT_FLOAT_EQ(g->MAX_SPEED, 5.f);
}

TEST_F(GuestSpeedControllerTest, AVisitorTakesOneOfTheTwoFootpathsAndEitherWillDo) {
  // With both footpaths the choice is even; with only one, that one.
  GameObject* second = CreateObject("GuestPathSecond");
  {
    BuildScope build;
    second->AddComponent<GuestPathSecond>();
    second->AddComponent<Graphway>();
  }
  int onSecond = 0;
  for (int i = 0; i < 200; ++i) {
    GameObject* go = CreateObject("G");
    onSecond += go->AddComponent<Guest>()->_graphway.Get() == second->GetComponent<Graphway>();
  }
  EXPECT_GT(onSecond, 70);
  EXPECT_LT(onSecond, 130);
  Destroy(second);
  host.Step();
  EXPECT_EQ(CreateObject("H")->AddComponent<Guest>()->_graphway.Get(), guestPath.Get());
}

}  // namespace
}  // namespace cretacea::test
