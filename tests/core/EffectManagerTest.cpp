// Pooled effects at a position from their named pools, and the manager's hand-over between park scenes.
#include "SceneServicesTestBase.h"

#include "core/EffectManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"

namespace cretacea::test {
namespace {

// Shows that effects are spawned from pools looked up by name, and that one manager at a time is
// the instance. SetUp registers a resource path for an empty object per effect, builds a pool on
// top of that path, and then creates the manager. The Show calls of the manager go through those
// pools, so the tests read the result from the pool's spawn counts and from the returned object.
class EffectManagerTest : public SceneServicesTest {
 protected:
  void SetUp() override {
    SceneServicesTest::SetUp();
    for (const char* name : {"MoneyFX", "TakePic", "TakeGuestFx", "CollectMoneyFx"}) {
      // The lambda keeps the bare pointer, which stays valid because the names are string literals
      // and live for the whole program.
      Resources::Register(std::string("Test/Fx/") + name,
                          [name](Transform* parent) { return CreateObject(name, parent); });
    }
    pools = CreateObject("PoolManager")->AddComponent<ObjectPool>();
    for (const char* name : {"MoneyFX", "TakePic", "TakeGuestFx", "CollectMoneyFx"})
      pools->AddPool(PoolInfo{name, {std::string("Test/Fx/") + name}, 1, 1});
    effects = CreateObject("EffectManager")->AddComponent<EffectManager>();
  }
  void TearDown() override {
    // The paths were registered outside the world's objects, so they are taken out by hand.
    for (const char* name : {"MoneyFX", "TakePic", "TakeGuestFx", "CollectMoneyFx"})
      Resources::Unregister(std::string("Test/Fx/") + name);
    SceneServicesTest::TearDown();
  }
  ObjectPool* pools = nullptr;
  EffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, EachEffectComesFromItsPoolAtThePositionUnrotated) {
  const Vec3 at(4.f, 1.f, -2.f);
  effects->ShowMoneyEffect(at);
  effects->ShowTakePhotoEffect(at);
  effects->ShowTakeGuestFx(at);
  GameObject* pile = effects->ShowCollectMoneyFx(at);
  for (const char* name : {"MoneyFX", "TakePic", "TakeGuestFx", "CollectMoneyFx"})
    EXPECT_EQ(pools->SpawnedCount(name), 1) << name;
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->name(), "CollectMoneyFx");
  EXPECT_TRUE(pile->activeInHierarchy());
  EXPECT_EQ(pile->transform()->position(), at);
  EXPECT_EQ(pile->transform()->rotation(), Math::Identity());
  // A true result means that the pile was still out and that this pool accepts it back.
  EXPECT_TRUE(pools->Despawn(pile)) << "the caller gives the pile back itself";
}

TEST_F(EffectManagerTest, AMissingPoolIsLoggedAndGivesNothing) {
  LogCapture cap;
  // The pool name is a plain field read when the effect is shown, so it can be changed after
  // creation.
  effects->_collectMoneyFx = "NoSuchPool";
  EXPECT_EQ(effects->ShowCollectMoneyFx(Vec3(0.f)), nullptr);
  EXPECT_EQ(cap.Count(LogLevel::Error, "NoSuchPool"), 1);
}

TEST_F(EffectManagerTest, TheFirstCopyWinsAndTheNextSceneCopyTakesOverOnceItIsGone) {
  CreateObject("EffectManager")->AddComponent<EffectManager>();
  // The surplus copy is gone from the world after this step.
  host.Step();
  EXPECT_EQ(EffectManager::Instance(), effects);
  EXPECT_EQ(World::Current().FindAll("EffectManager").size(), 1u);

  World::Current().DestroySceneObjects();  // the park scene unloads
  EXPECT_EQ(EffectManager::Instance(), nullptr);
  auto* next = CreateObject("EffectManager")->AddComponent<EffectManager>();
  // The instance has to be empty for a new copy to claim it; the claim happens on creation, with
  // no step in between.
  EXPECT_EQ(EffectManager::Instance(), next);
}

}  // namespace
}  // namespace cretacea::test
