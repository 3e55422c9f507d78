// Object pools: spawn activates, despawn deactivates under the root, double release refused; one visit
// of a pooled object (VisitRef) ends with its despawn, its next spawn or its destruction.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Counts per object how often it was switched on and off, which shows whether the pool really
// toggles it.
class Visit : public Component {
 public:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  int enables = 0, disables = 0;
};

class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The prefab is a function that builds the object, and it must be registered under this path
    // before the pool below asks for it.
    Resources::Register("Prefabs/TestGuest", [](Transform* parent) {
      GameObject* go = CreateObject("Guest", parent);
      go->AddComponent<Visit>();
      return go;
    });
    pool = CreateObject("Pools")->AddComponent<ObjectPool>();
    // The pool starts with 2 free objects and grows by 3 when it runs dry, as the counts in the
    // tests show.
    pool->AddPool({"Guest", {"Prefabs/TestGuest"}, 2, 3});
  }
  ObjectPool* pool = nullptr;
};

TEST_F(PoolTest, SpawnAndDespawnRunEnableAndDisable) {
  EXPECT_EQ(pool->FreeCount("Guest"), 2);
  GameObject* g = pool->Spawn("Guest", {1, 2, 3});
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->activeInHierarchy());
  EXPECT_EQ(g->transform()->position(), Vec3(1, 2, 3));
  // One, not two: filling the pool beforehand must not have run OnEnable on the waiting objects.
  EXPECT_EQ(g->GetComponent<Visit>()->enables, 1);
  // Read before the despawn, because the next spawn gives the same object another serial and the
  // old one could no longer be compared.
  uint32_t visit = g->visitSerial();
  EXPECT_TRUE(pool->Despawn(g));
  EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(g->GetComponent<Visit>()->disables, 1);
  EXPECT_EQ(g->transform()->parent()->gameObject()->name(), "Pool_Guest");
  GameObject* again = pool->Spawn("Guest", {0, 0, 0});
  // Two objects are free here, and the one released last comes out first.
  EXPECT_EQ(again, g);
  EXPECT_NE(again->visitSerial(), visit) << "a reused object tells its visits apart";
}

TEST_F(PoolTest, DoubleReleaseIsRefusedAndLogged) {
  LogCapture cap;
  GameObject* g = pool->Spawn("Guest", {});
  EXPECT_TRUE(pool->Despawn(g));
  EXPECT_FALSE(pool->Despawn(g));
  EXPECT_EQ(cap.Errors(), 1);
  // A second release that got through would make this 3, and the same object could then be handed
  // to two users at once.
  EXPECT_EQ(pool->FreeCount("Guest"), 2);
}

TEST_F(PoolTest, GrowsWhenDryAndUnknownPoolIsAnError) {
  LogCapture cap;
  for (int i = 0; i < 3; ++i) EXPECT_NE(pool->Spawn("Guest", {}), nullptr);
  // The first two spawns empty the pool and the third makes it grow by 3, so 2 + 3 = 5 objects
  // exist, of which 3 are out.
  EXPECT_EQ(pool->TotalCount("Guest"), 5);
  EXPECT_EQ(pool->Spawn("Nope", {}), nullptr);
  EXPECT_EQ(cap.Errors(), 1);
}

TEST_F(PoolTest, AVisitLastsFromSpawnToDespawnAndARespawnIsAnotherVisit) {
  GameObject* go = pool->Spawn("Guest", {});
  Visit* w = go->GetComponent<Visit>();
  VisitRef<Visit> visit(w);
  VisitRef<GameObject> objectVisit(go);
  EXPECT_EQ(visit.Get(), w) << "alive and out: the same visit";
  EXPECT_TRUE(visit == w);
  EXPECT_EQ(objectVisit.Get(), go);

  ASSERT_TRUE(pool->Despawn(go));
  EXPECT_EQ(visit.Get(), nullptr) << "back in the pool: the visit is over";
  EXPECT_EQ(objectVisit.Get(), nullptr);
  EXPECT_TRUE(visit.ref().Alive()) << "the object itself still lives";

  // The rest of the test depends on getting the same object back. With another one, the old handle
  // would be empty for the wrong reason.
  ASSERT_EQ(pool->Spawn("Guest", {}), go) << "the pool hands the same object out again";
  EXPECT_EQ(visit.Get(), nullptr) << "out again as someone else: another visit";
  EXPECT_FALSE(visit == w);
  EXPECT_EQ(VisitRef<Visit>(w).Get(), w) << "a handle taken now names the new visit";
}

TEST_F(PoolTest, ADestroyedOrHiddenObjectEndsItsVisit) {
  GameObject* go = pool->Spawn("Guest", {});
  VisitRef<Visit> visit(go->GetComponent<Visit>());
  Destroy(go);
  // Destruction is complete after the frame, so the handle is checked after the step.
  host.Step();
  EXPECT_EQ(visit.Get(), nullptr);
  EXPECT_FALSE(visit.ref().Alive());
  EXPECT_FALSE(VisitRef<Visit>().SameVisit());
  // An empty handle does not even equal null. Equality asks whether both name the same running
  // visit, and here there is none.
  EXPECT_FALSE(VisitRef<Visit>(nullptr) == nullptr);

  GameObject* loose = CreateObject("Loose");  // from no pool: one visit while it lives and is shown
  VisitRef<GameObject> looseVisit(loose);
  EXPECT_EQ(looseVisit.Get(), loose);
  loose->SetActive(false);
  EXPECT_EQ(looseVisit.Get(), nullptr) << "hidden itself: put away as a pool would";
}

}  // namespace
}  // namespace cretacea::test
