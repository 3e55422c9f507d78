// The main house on a small footpath graph: a walk with no attraction built goes to the door and back,
// the money packs grow one per walk up to the progress limit, a walk started over does not mix with the
// one it replaced, and the ten-minute tick starts walks only while none is under way.
#include "GraphBuilder.h"
#include "WorldTestBase.h"

#include "constructions/Cashier.h"
#include "constructions/MainHouseController.h"
#include "constructions/PlayableContructionManager.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "visitors/paths/GuestPath.h"

#include <gtest/gtest.h>

namespace cretacea::test {
namespace {

class MainHouseTest : public WorldTest {
 protected:
  MainHouseTest() : WorldTest(7) {}
  static constexpr int kDoor = 489, kWait = 490;

  void SetUp() override {
    WorldTest::SetUp();
    BuildScope build;
    CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    CreateObject("EconomyManager")->AddComponent<EconomyManager>();
    CreateObject("PlayableContructionManager")->AddComponent<PlayableContructionManager>();
    GraphBuilder b("GuestPath");
    b.Node(kWait, {0, 0, 0}).Node(kDoor, {4, 0, 0}).Connect(kWait, kDoor);
    b.root()->AddComponent<GuestPath>();
    paths = b.Build();
    GameObject* walker = CreateObject("Cashier");
    cashier = walker->AddComponent<Cashier>();
    cashier->MAX_SPEED = 4.f;
    GameObject* go = CreateObject("MainHouse");
    house = go->AddComponent<MainHouseController>();
    house->cashier = Ref<Cashier>(cashier);
    house->secondDelayPerJob = 30.f;
    for (int i = 0; i < 6; ++i) house->moneyPacks.emplace_back(CreateObject("Pack", go->transform()));
    for (int i = 0; i < 2; ++i) house->cashiermoneyPacks.emplace_back(CreateObject("Bag", walker->transform()));
  }
  int Packs() const {
    int n = 0;
    for (const auto& p : house->moneyPacks) n += p.Get()->activeSelf();
    return n;
  }
  bool Walk() { return host.RunUntil([&] { return !house->isGoing(); }, 60.0); }

  Graphway* paths = nullptr;
  Cashier* cashier = nullptr;
  MainHouseController* house = nullptr;
};

TEST_F(MainHouseTest, WithNoAttractionTheWalkGoesToTheDoorAndBackAndThePacksStopAtTheLimit) {
  host.Step();
  EXPECT_EQ(cashier->_graphway.Get(), paths) << "the cashier walks the visitors' footpath graph";
  EXPECT_EQ(Packs(), 0);
  // Every island owned: the limit is four packs whatever the income.
  const int limit = EconomyManager::GetStateEconomy(8);
  ASSERT_EQ(limit, 4);
  bool reachedDoor = false;
  house->StartGoCollectMoney();
  ASSERT_TRUE(host.RunUntil(
      [&] {
        reachedDoor |= Math::Distance(cashier->transform()->position(), paths->GetNodePositon(kDoor)) < 0.15f;
        return !house->isGoing();
      },
      60.0));
  EXPECT_TRUE(reachedDoor);
  EXPECT_LT(Math::Distance(cashier->transform()->position(), paths->GetNodePositon(kWait)), 0.15f);
  EXPECT_EQ(Packs(), 1);
  for (int walk = 2; walk <= 6; ++walk) {
    house->StartGoCollectMoney();
    ASSERT_TRUE(Walk());
    EXPECT_EQ(Packs(), std::min(walk, limit)) << "walk " << walk;
  }
  for (size_t i = 0; i < house->moneyPacks.size(); ++i)
    EXPECT_EQ(house->moneyPacks[i].Get()->activeSelf(), static_cast<int>(i) < limit) << "the first packs show";
}

TEST_F(MainHouseTest, TheTickStartsAWalkOnlyWhenNoneIsUnderWayAndARestartedWalkAddsOnePack) {
  host.RunFor(29.0);
  EXPECT_FALSE(house->isGoing());
  host.RunFor(1.5);
  EXPECT_TRUE(house->isGoing()) << "the first walk comes one interval after creation";
  // Started over on its way: the old walk's arrival is dropped, so only one pack comes of the two.
  host.RunFor(0.4);
  house->StartGoCollectMoney();
  ASSERT_TRUE(Walk());
  EXPECT_EQ(Packs(), 1);
  EXPECT_EQ(cashier->waypoints.size(), 0u);
}

}  // namespace
}  // namespace cretacea::test
