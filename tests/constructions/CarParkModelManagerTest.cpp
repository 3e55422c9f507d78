// The car park's scenery: fences, groups of trees and rocks, the basement rock and roof.
#include "RoadKit.h"
#include "constructions/CarParkModelManager.h"
#include "constructions/CarParkingFenceSlot.h"

namespace cretacea::test {
namespace {

// Starts the scenery manager's animations, lets host time run, and reads how far they got. The
// fixture puts two fences under the manager's own object and hands it a tree group, a roof and a
// basement rock as separate objects. Their child pieces carry the animation: local scale zero
// means gone, the piece's own scale means fully shown.
class CarParkModelManagerTest : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // Creation steps wait until this scope closes at the end of SetUp, so the manager's step finds
    // the fences, roof and rock already in place.
    BuildScope build;
    GameObject* go = CreateObject("CarParkModel");
    for (int i = 0; i < 2; ++i) {
      GameObject* f = CreateObject("Fence" + std::to_string(i), go->transform());
      f->AddComponent<CarParkingFenceSlot>();
      // The post is twice the rail's size, so a pop-in that ended at a fixed scale of 1 would
      // fail.
      CreateObject("Post", f->transform())->transform()->SetLocalScale(Vec3(2.f));
      CreateObject("Rail", f->transform());
    }
    manager = go->AddComponent<CarParkModelManager>();
    group = CreateObject("Trees");
    CreateObject("Tree", group->transform());
    CreateObject("Rock", group->transform());
    manager->treeAndRocks.emplace_back(group);
    roof = CreateObject("Roof");
    CreateObject("Tile", roof->transform());
    manager->roofbasement = Ref<GameObject>(roof);
    rock = CreateObject("BasementRock");
    CreateObject("Stone", rock->transform());
    manager->_basementRock = Ref<GameObject>(rock);
  }
  static float ScaleOf(GameObject* go, int child) { return go->transform()->GetChild(child)->localScale().x; }

  CarParkModelManager* manager = nullptr;
  GameObject* group = nullptr;
  GameObject* roof = nullptr;
  GameObject* rock = nullptr;
};

TEST_F(CarParkModelManagerTest, FencesAndRoofStartHiddenAndPopInToTheirOwnScale) {
  GameObject* fence0 = World::Current().Find("Fence0");
  EXPECT_FALSE(fence0->activeSelf());
  EXPECT_FALSE(World::Current().Find("Fence1")->activeSelf());
  EXPECT_FALSE(roof->activeSelf());
  manager->ShowFencesSlot();
  EXPECT_TRUE(fence0->activeSelf());
  EXPECT_FALSE(World::Current().Find("Fence1")->activeSelf()) << "one fence at a time, in hierarchy order";
  // No frame has run since the call, so the pieces must drop to zero at once.
  EXPECT_FLOAT_EQ(ScaleOf(fence0, 0), 0.f);
  host.RunFor(0.7);
  EXPECT_FLOAT_EQ(ScaleOf(fence0, 0), 2.f);
  EXPECT_FLOAT_EQ(ScaleOf(fence0, 1), 1.f);
  manager->ActiveRoofBasement();
  host.RunFor(0.7);
  manager->ActiveRoofBasement();
  EXPECT_FLOAT_EQ(ScaleOf(roof, 0), 0.f) << "repeating it plays the pop-in again";
  host.RunFor(0.7);
  EXPECT_FLOAT_EQ(ScaleOf(roof, 0), 1.f);
}

TEST_F(CarParkModelManagerTest, TreesAndTheRockShrinkAwayAndExtraRequestsDoNothing) {
  manager->DisableTreeAndRock();
  manager->DisableBasementRock();
  host.RunFor(1.2);
  EXPECT_FLOAT_EQ(ScaleOf(group, 0), 0.f);
  EXPECT_FLOAT_EQ(ScaleOf(group, 1), 0.f);
  EXPECT_TRUE(group->activeSelf()) << "the group object itself stays";
  EXPECT_FLOAT_EQ(ScaleOf(rock, 0), 0.f);
  // More requests than the scene holds.
  for (int i = 0; i < 3; ++i) {
    // With two fences, the third call finds none left; the only tree group was used up above.
    manager->ShowFencesSlot();
    manager->DisableTreeAndRock();
    manager->DisableBasementRock();
  }
  host.RunFor(1.0);
  EXPECT_TRUE(manager->_fencesGround.empty());
  EXPECT_TRUE(manager->treeAndRocks.empty());
  EXPECT_TRUE(World::Current().Find("Fence1")->activeSelf());
  EXPECT_FLOAT_EQ(ScaleOf(rock, 0), 0.f);
}

TEST_F(CarParkModelManagerTest, TheTreesOfAGroupGoOneAfterAnotherWithinHalfASecond) {
  Random::Default().Seed(3);
  manager->DisableTreeAndRock();
  // Even a piece that waited 0 s is only 0.5 s into its 0.6 s shrink here, so neither can be gone
  // yet.
  host.RunFor(0.5);
  // Each piece waits its own random time, up to 0.5 s, before its 0.6 s shrink.
  EXPECT_GT(ScaleOf(group, 0), 0.f);
  EXPECT_GT(ScaleOf(group, 1), 0.f);
  // That makes 1.15 s in total, past the latest possible end at 0.5 + 0.6 = 1.1 s.
  host.RunFor(0.65);
  EXPECT_FLOAT_EQ(ScaleOf(group, 0), 0.f);
  EXPECT_FLOAT_EQ(ScaleOf(group, 1), 0.f);
}

}  // namespace
}  // namespace cretacea::test
