// The first island played from an empty store: cars come, their visitors pay at the entrance, ride the
// roller coaster and go home, the money grows, nothing is logged as an error and no pooled visitor or
// car is lost.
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

#include <gtest/gtest.h>

#include <string>

namespace cretacea::test {
namespace {

class ParkRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    PrefsService::SetCurrent(&prefs);
    Random::Default().Seed(11);
    RegisterScenes();
    Localization::Load();
  }
  void TearDown() override {
    Engine::Reset();
    PrefsService::SetCurrent(nullptr);
  }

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

  MemoryPrefs prefs;
  HeadlessHost host{1.0 / 60.0};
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

}  // namespace
}  // namespace cretacea::test
