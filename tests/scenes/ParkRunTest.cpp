// The first island played from an empty store: cars come, their visitors pay at the entrance, ride the
// roller coaster and go home, the money grows, nothing is logged as an error and no pooled visitor or
// car is lost.
#include "constructions/ConstructionIncome.h"
#include "constructions/SushiIncome.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/Scenes.h"
#include "visitors/CarSeatingController.h"
#include "visitors/Guest.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace cretacea::test {
namespace {

class ParkRunTest : public ParkTest {
 protected:
  ParkRunTest() : ParkTest(11) {}

  // Every object of the pool is either out (active) or back in it (inactive); none is out of both.
  template <class T>
  static void ExpectNoneLost(const std::string& poolName) {
    ObjectPool* pool = ObjectPool::Current();
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(pool->HasPool(poolName));
    int out = 0;
    int in = 0;
    for (T* c : World::Current().FindObjectsOfType<T>(true)) {
      GameObject* go = c->gameObject();
      if (pool->IsSpawned(go)) {
        ++out;
        EXPECT_TRUE(go->activeSelf()) << poolName << " out of the pool but hidden";
      } else {
        ++in;
        EXPECT_FALSE(go->activeSelf()) << poolName << " back in the pool but still shown";
      }
    }
    EXPECT_EQ(out, pool->SpawnedCount(poolName)) << poolName;
    EXPECT_EQ(in, pool->FreeCount(poolName)) << poolName;
    EXPECT_EQ(out + in, pool->TotalCount(poolName)) << poolName;
  }

  template <class T>
  static long Visits() {
    long n = 0;
    for (T* c : World::Current().FindObjectsOfType<T>(true)) n += static_cast<long>(c->gameObject()->visitSerial());
    return n;
  }

};

TEST_F(ParkRunTest, AFreshParkEarnsFromItsVisitorsForMinutesWithoutErrorsOrLostObjects) {
  LogCapture cap;
  SceneManager::Current().LoadSceneNow(FirstScene());
  ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 2.0));
  host.Step();
  const double start = GameDataManager::totalMoney();
  int riders = 0;
  MessageBus::Current().AddListener("BuyTicket_ROLLER_COASTER", [&riders](const Message&) { ++riders; });
  EXPECT_TRUE(GameDataManager::isTutorialShowed()) << "the park counts the tutorial as done";

  host.RunFor(240.0);

  EXPECT_GT(GameDataManager::totalMoney(), start);
  EXPECT_GT(riders, 0) << "the roller coaster, open from the first start, took riders";
  EXPECT_GT(Visits<Guest>(), 10) << "cars brought visitors";
  ObjectPool* pool = ObjectPool::Current();
  ASSERT_NE(pool, nullptr);
  EXPECT_LT(pool->SpawnedCount("Guest"), Visits<Guest>()) << "some visitors went home";
  ExpectNoneLost<Guest>("Guest");
  ExpectNoneLost<CarSeatingController>("Car");
  std::string errors;
  for (const LogLine& l : cap.Lines())
    if (l.level == LogLevel::Error) errors += l.text + "\n";
  EXPECT_EQ(cap.Errors(), 0) << errors;
}

// The park's books after some minutes, counted where the money is credited: every entrance and ride
// ticket at its price (three times for a VIP), every collection of the money pile at what it held, and
// every other change of the money is one second of the car park's income; every visitor who came
// either went home or is still in the park; and a store loaded again from what the pause saved holds
// the same money and periodic values.
TEST_F(ParkRunTest, AfterMinutesTheBooksBalanceEveryVisitorIsAccountedForAndThePauseSaveReloads) {
  LogCapture cap;
  SceneManager::Current().LoadSceneNow(FirstScene());
  ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 2.0));
  host.Step();
  ASSERT_TRUE(GameDataManager::isTutorialShowed());
  const double start = GameDataManager::totalMoney();

  MessageBus& bus = MessageBus::Current();
  double ticketIncome = 0;
  long tickets = 0;
  auto vip = [](const Message& m) {
    auto t = m.Get<std::tuple<bool>>();
    return t && std::get<0>(*t);
  };
  bus.AddListener(ConstString::BuyTicket + ToString(ConstructionType::ENTRANCE_TICKETS),
                  [&](const Message& m) {
                    const double price = EconomyManager::CalculatorIncomeEntranceTicket();
                    ticketIncome += vip(m) ? price * ConstructionIncome::kVipFactor : price;
                    ++tickets;
                  });
  bus.AddListener(ConstString::BuyTicket + ToString(ConstructionType::ROLLER_COASTER), [&](const Message& m) {
    const GameInParkData* data = GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::ROLLER_COASTER);
    ASSERT_NE(data, nullptr);
    const double price = EconomyManager::CalculatorIncomeGameInPark(*data);
    ticketIncome += vip(m) ? price * ConstructionIncome::kVipFactor : price;
    ++tickets;
  });
  // The money pile collects itself when nobody taps it: it empties its total, then credits it.
  auto* pile = World::Current().FindObjectOfType<SushiIncome>();
  ASSERT_NE(pile, nullptr);
  double pileBefore = 0, pileIncome = 0;
  long pileCollections = 0;
  long moneyChanges = 0;
  double last = start;
  double smallestChange = 1e300;
  bus.AddListener(ConstString::EventTotalMoneyChange, [&](const Message&) {
    if (pile->totalIncomeSushi == 0.0 && pileBefore > 0.0) {
      pileIncome += GameDataManager::totalMoney() - last;
      ++pileCollections;
      pileBefore = 0;
    } else {
      ++moneyChanges;
    }
    smallestChange = std::min(smallestChange, GameDataManager::totalMoney() - last);
    last = GameDataManager::totalMoney();
  });

  // Watched every frame: a visitor leaves when its pooled object goes back to the pool.
  ObjectPool* pool = ObjectPool::Current();
  ASSERT_NE(pool, nullptr);
  std::map<const GameObject*, bool> out;
  long left = 0;
  auto watch = [&] {
    pileBefore = pile->totalIncomeSushi;
    for (Guest* g : World::Current().FindObjectsOfType<Guest>(true)) {
      const bool spawned = pool->IsSpawned(g->gameObject());
      bool& was = out[g->gameObject()];
      if (was && !spawned) ++left;
      was = spawned;
    }
  };
  watch();
  const long arrivedBefore = Visits<Guest>();
  const long inParkBefore = pool->SpawnedCount("Guest");
  const long leftBefore = arrivedBefore - inParkBefore;  // nobody went home in the first frames but counted

  constexpr double kGameSeconds = 300.0;
  const long frames = std::lround(kGameSeconds * 60.0);
  for (long i = 0; i < frames; ++i) {
    host.Step();
    watch();
  }

  const long arrived = Visits<Guest>();
  const long inPark = pool->SpawnedCount("Guest");
  EXPECT_GT(left, 10) << "visitors went home";
  EXPECT_EQ(arrived, leftBefore + left + inPark) << "every visitor who came went home or is in the park";
  ExpectNoneLost<Guest>("Guest");
  ExpectNoneLost<CarSeatingController>("Car");

  EXPECT_GT(tickets, 10);
  EXPECT_GT(smallestChange, 0.0) << "an unattended park only earns";
  const long carParkSeconds = moneyChanges - tickets;
  EXPECT_GE(carParkSeconds, static_cast<long>(kGameSeconds) - 1);
  EXPECT_LE(carParkSeconds, static_cast<long>(kGameSeconds) + 1);
  EXPECT_EQ(pileCollections, 3) << "shown 60 s after each collection, it collects itself 30 s later";
  EXPECT_GT(pileIncome, 0.0);
  const double expected =
      start + ticketIncome + pileIncome + double(carParkSeconds) * EconomyManager::CalculatorIncomeCarParking();
  const double money = GameDataManager::totalMoney();
  EXPECT_NEAR(money, expected, 1e-9 * std::abs(expected)) << "money = start + every credited income";

  // The pause saves; a fresh data store on the same store reads the same values back.
  host.Pause(true);
  const int parkSpacing = GameDataManager::currentLevelParkSpacing();
  const int parkSpacingQuest = GameDataManager::currentLevelQuestParkSpacing();
  const int playInDay = GameDataManager::timeUserPlayInDay();
  std::string errors;
  for (const LogLine& l : cap.Lines())
    if (l.level == LogLevel::Error) errors += l.text + "\n";
  EXPECT_EQ(cap.Errors(), 0) << errors;

  Engine::Reset();
  PrefsService::SetCurrent(&prefs);
  ASSERT_NE(GameDataManager::totalMoney(), money) << "the reset forgot the money kept in memory";
  World::Current().BeginBuild();
  auto* store = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
  store->isDisableTutorial = true;
  World::Current().EndBuild();
  EXPECT_DOUBLE_EQ(GameDataManager::totalMoney(), money);
  EXPECT_EQ(GameDataManager::currentLevelParkSpacing(), parkSpacing);
  EXPECT_EQ(GameDataManager::currentLevelQuestParkSpacing(), parkSpacingQuest);
  EXPECT_EQ(GameDataManager::timeUserPlayInDay(), playInDay);
}

}  // namespace
}  // namespace cretacea::test
