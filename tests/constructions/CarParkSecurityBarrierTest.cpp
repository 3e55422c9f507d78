// The car park's barrier arms follow the free-space flag; the watch tower and the guard follow the
// stored purchases at start and the purchase bridges afterwards.
#include "RoadKit.h"
#include "constructions/CarParkController.h"
#include "constructions/CarParkSecurityBarrier.h"
#include "constructions/EventUpgradeCamera.h"
#include "constructions/EventUpgradeSecurityCarParking.h"

namespace cretacea::test {
namespace {

// Places a barrier with two arms next to a car park and drives it from two sides. Setting the
// park's free-space flag swings the arms over time, while the tower and guard take their first
// state from stored prefs and later appear when a bus message passes through a bridge to the
// barrier.
class CarParkSecurityBarrierTest : public RoadTest {
 protected:
  // Each test calls this itself instead of leaving it to SetUp, so stored purchases can be written
  // before the barrier exists.
  void Make() {
    MakeStore();
    MakeRoad(1, 1);
    BuildScope build;
    park = CreateObject("CarPark")->AddComponent<CarParkController>();
    GameObject* go = CreateObject("Barrier");
    barrier = go->AddComponent<CarParkSecurityBarrier>();
    for (int i = 0; i < 2; ++i) {
      GameObject* arm = CreateObject("Arm" + std::to_string(i), go->transform());
      arm->transform()->SetLocalEulerAngles({0, 0, 0});
      barrier->_armTransforms.emplace_back(arm->transform());
    }
    // The arms open in opposite directions, to 80 and -80 degrees, and zero is closed for both.
    barrier->endValueFirst = {0, 0, 80};
    barrier->endValueSecond = {0, 0, -80};
    barrier->originRotationFirst = {0, 0, 0};
    barrier->originRotationSecond = {0, 0, 0};
    tower = CreateObject("WatchTower");
    guard = CreateObject("SecurityMan");
    barrier->watchTower = Ref<GameObject>(tower);
    barrier->securityMan = Ref<GameObject>(guard);
    auto* camera = CreateObject("CameraBridge")->AddComponent<EventUpgradeCamera>();
    // The callback holds a Ref and tests it, so a message that arrives after the barrier is
    // destroyed does nothing.
    camera->upgradeCameraEvent.push_back([b = Ref<CarParkSecurityBarrier>(barrier)] {
      if (b) b->ActiveWatchTower();
    });
    auto* security = CreateObject("GuardBridge")->AddComponent<EventUpgradeSecurityCarParking>();
    security->upgradeSecurityCarParkingEvent.push_back([b = Ref<CarParkSecurityBarrier>(barrier)] {
      if (b) b->ActiveSecurityMan();
    });
  }
  // Measures the signed shortest turn from zero, so an angle stored as 280 reads as -80 and can be
  // compared with the end value.
  float ArmZ(int i) const { return Math::DeltaAngle(0.f, barrier->_armTransforms[size_t(i)]->localEulerAngles().z); }

  CarParkController* park = nullptr;
  CarParkSecurityBarrier* barrier = nullptr;
  GameObject* tower = nullptr;
  GameObject* guard = nullptr;
};

TEST_F(CarParkSecurityBarrierTest, TheArmsOpenWhileSpaceIsFreeAndCloseAfter) {
  Make();
  host.Step();
  EXPECT_FALSE(barrier->isOpening) << "closed at start";
  park->PropertyhasEmptySlot().Set(true);
  host.RunFor(0.5);
  EXPECT_GT(ArmZ(0), 0.f);
  host.RunFor(0.55);
  EXPECT_NEAR(ArmZ(0), 80.f, 1e-3);
  EXPECT_NEAR(ArmZ(1), -80.f, 1e-3);
  EXPECT_TRUE(barrier->isOpening);
  // Closing half-way through an opening starts from where the arms are and ends closed.
  park->PropertyhasEmptySlot().Set(false);
  // After 0.3 s of closing and 0.2 s of reopening, the last close starts from a partly open
  // position and still gets 1.05 s to reach zero.
  host.RunFor(0.3);
  park->PropertyhasEmptySlot().Set(true);
  host.RunFor(0.2);
  park->PropertyhasEmptySlot().Set(false);
  host.RunFor(1.05);
  EXPECT_NEAR(ArmZ(0), 0.f, 1e-3);
  EXPECT_NEAR(ArmZ(1), 0.f, 1e-3);
}

TEST_F(CarParkSecurityBarrierTest, TowerAndGuardStandFromTheStoredPurchasesBeforeTheFirstFrame) {
  struct Case {
    bool camera;
    bool guard;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "camera " << c.camera << ", guard " << c.guard);
    // The fixture is rebuilt by hand for each case, because the test framework sets it up only
    // once per test.
    SetUp();
    prefs.SetInt("IsUpgradeSecurityCamera", c.camera ? 1 : 0);
    prefs.SetInt("IsUpgradeSecurityGuard", c.guard ? 1 : 0);
    Make();
    // Runs the start steps without a frame, so the checks below see what the stored values alone
    // decided.
    World::Current().RunStarts();
    EXPECT_EQ(tower->activeSelf(), c.camera);
    EXPECT_EQ(guard->activeSelf(), c.guard);
    // A purchase in the popup shows them through the bridges.
    MessageBus::Current().Send("UpgradeCamera");
    // Where a purchase was already stored, the message must leave the object shown.
    MessageBus::Current().Send("UpgradeSecurity");
    EXPECT_TRUE(tower->activeSelf());
    EXPECT_TRUE(guard->activeSelf());
    TearDown();
  }
}

}  // namespace
}  // namespace cretacea::test
