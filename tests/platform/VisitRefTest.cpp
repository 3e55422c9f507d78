// One visit of a pooled object: a delayed step's handle reads empty once that visit is over.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/object/VisitRef.h"
#include "platform/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Checks when a VisitRef to a pooled object, or to a component on it, still yields its target. The
// fixture sets up the pool, and the tests take a handle, end the visit by despawning, destroying
// or hiding the object, and read the handle again. A respawn is asserted to return the same
// pointer, so visits are told apart by the handle and not by the address.
class Walker : public Component {};

class VisitRefTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The path registered here is the one the pool entry below lists, so the two strings must stay
    // equal.
    Resources::Register("Prefabs/TestWalker", [](Transform* parent) {
      GameObject* go = CreateObject("Walker", parent);
      go->AddComponent<Walker>();
      return go;
    });
    pool = CreateObject("Pools")->AddComponent<ObjectPool>();
    pool->AddPool({"Walker", {"Prefabs/TestWalker"}, 1, 1});
  }
  Walker* SpawnWalker() {
    GameObject* go = pool->Spawn("Walker", {});
    return go ? go->GetComponent<Walker>() : nullptr;
  }
  ObjectPool* pool = nullptr;
};

TEST_F(VisitRefTest, AVisitLastsFromSpawnToDespawnAndARespawnIsAnotherVisit) {
  Walker* w = SpawnWalker();
  ASSERT_NE(w, nullptr);
  VisitRef<Walker> visit(w);
  VisitRef<GameObject> objectVisit(w->gameObject());
  EXPECT_EQ(visit.Get(), w) << "alive and out: the same visit";
  EXPECT_TRUE(visit == w);
  EXPECT_EQ(objectVisit.Get(), w->gameObject());

  ASSERT_TRUE(pool->Despawn(w->gameObject()));
  EXPECT_EQ(visit.Get(), nullptr) << "back in the pool: the visit is over";
  EXPECT_EQ(objectVisit.Get(), nullptr);
  EXPECT_TRUE(visit.ref().Alive()) << "the object itself still lives";

  Walker* again = SpawnWalker();
  ASSERT_EQ(again, w) << "the pool hands the same object out again";
  EXPECT_EQ(visit.Get(), nullptr) << "out again as someone else: another visit";
  EXPECT_FALSE(visit == again);
  EXPECT_EQ(VisitRef<Walker>(again).Get(), again) << "a handle taken now names the new visit";
}

TEST_F(VisitRefTest, ADestroyedObjectEndsTheVisitAndAnEmptyHandleNamesNone) {
  Walker* w = SpawnWalker();
  VisitRef<Walker> visit(w);
  // The handle is read only after a host step, so nothing is claimed about its value between
  // Destroy and that step.
  Destroy(w->gameObject());
  host.Step();
  EXPECT_EQ(visit.Get(), nullptr);
  EXPECT_FALSE(visit.ref().Alive());
  EXPECT_FALSE(VisitRef<Walker>().SameVisit());
  // A handle made from null is unequal even to null, so == cannot serve as a test for emptiness;
  // Get or SameVisit can.
  EXPECT_FALSE(VisitRef<Walker>(nullptr) == nullptr);
}

TEST_F(VisitRefTest, AnObjectFromNoPoolIsOnOneVisitWhileItLivesAndIsShown) {
  GameObject* go = CreateObject("Loose");
  auto* w = go->AddComponent<Walker>();
  VisitRef<Walker> visit(w);
  EXPECT_EQ(visit.Get(), w);
  go->SetActive(false);
  EXPECT_EQ(visit.Get(), nullptr) << "hidden itself: put away as a pool would";
}

}  // namespace
}  // namespace cretacea::test
