// Pooled effects go back to their pool a set time after each showing; a re-shown effect gets its full
// time, and a destroyed one is never touched by its pending return.
#include "SceneServicesTestBase.h"

#include "core/ReturnPoolAfterSecond.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"

namespace cretacea::test {
namespace {

class ReturnPoolAfterSecondTest : public SceneServicesTest {
 protected:
  void SetUp() override {
    SceneServicesTest::SetUp();
    Resources::Register("Test/Fx/Flash", [](Transform* parent) {
      GameObject* go = CreateObject("Flash", parent);
      go->AddComponent<ReturnPoolAfterSecond>();
      return go;
    });
    pools = CreateObject("PoolManager")->AddComponent<ObjectPool>();
    pools->AddPool(PoolInfo{"Flash", {"Test/Fx/Flash"}, 1, 1});
  }
  void TearDown() override {
    Resources::Unregister("Test/Fx/Flash");
    SceneServicesTest::TearDown();
  }
  GameObject* Show() { return pools->Spawn("Flash", Vec3(0.f)); }
  ObjectPool* pools = nullptr;
};

TEST_F(ReturnPoolAfterSecondTest, GoesBackFiveSecondsOfGameTimeAfterBeingShown) {
  GameObject* fx = Show();
  host.RunFor(4.9);
  EXPECT_TRUE(pools->IsSpawned(fx));
  host.RunFor(0.2);
  EXPECT_FALSE(pools->IsSpawned(fx));
  EXPECT_FALSE(fx->activeSelf());
}

TEST_F(ReturnPoolAfterSecondTest, StaysWhileTheGameStandsStill) {
  GameObject* fx = Show();
  Time::SetTimeScale(0.f);
  host.RunFor(30.0);
  EXPECT_TRUE(pools->IsSpawned(fx));
  Time::SetTimeScale(1.f);
  host.RunFor(5.1);
  EXPECT_FALSE(pools->IsSpawned(fx));
}

TEST_F(ReturnPoolAfterSecondTest, AReShownEffectGetsItsFullTimeAgain) {
  LogCapture cap;
  GameObject* fx = Show();
  host.RunFor(3.0);
  pools->Despawn(fx);  // given back early by its user...
  GameObject* again = Show();  // ...and shown again at once
  ASSERT_EQ(again, fx);
  host.RunFor(2.5);  // past the first showing's five seconds
  EXPECT_TRUE(pools->IsSpawned(fx)) << "the first showing's return must not cut the second one short";
  host.RunFor(2.6);
  EXPECT_FALSE(pools->IsSpawned(fx));
  EXPECT_EQ(cap.Errors(), 0) << "no double release";
}

TEST_F(ReturnPoolAfterSecondTest, ADestroyedEffectIsLeftAlone) {
  LogCapture cap;
  GameObject* fx = Show();
  host.RunFor(1.0);
  Destroy(fx);
  host.RunFor(6.0);
  EXPECT_EQ(pools->SpawnedCount("Flash"), 1) << "the pool still counts it as out; nothing touched it";
  EXPECT_EQ(cap.Errors(), 0);
}

}  // namespace
}  // namespace cretacea::test
