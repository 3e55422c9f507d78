// Position constraint: a rider pinned to a moving seat in the same frame, weighted sources, offset,
// blend, source removal and sources that die.
#include "EngineTestBase.h"

#include "platform/constraint/PositionConstraint.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

namespace cretacea::test {
namespace {

class PositionConstraintTest : public EngineTest {
 protected:
  // Sets the position before the constraint is added, so each test knows where its object starts.
  GameObject* At(const char* name, Vec3 p) {
    GameObject* go = CreateObject(name);
    go->transform()->SetPosition(p);
    return go;
  }
};

TEST_F(PositionConstraintTest, RiderFollowsAMovingSeatInTheSameFrame) {
  GameObject* seat = At("Seat", {0, 0, 0});
  auto* pin = At("Guest", {50, 0, 0})->AddComponent<PositionConstraint>();
  pin->AddSource(seat->transform());
  pin->translationOffset = {0, 1, 0};
  host.Step();
  EXPECT_EQ(pin->transform()->position(), Vec3(50, 0, 0)) << "inactive until switched on";
  pin->constraintActive = true;
  Tweens::Move(seat->transform(), {6, 0, 0}, 1.f).SetEase(Ease::Linear);
  // The seat moves in every one of these frames. A constraint applied before the tweens would
  // trail by one frame, and the exact comparison below would fail.
  host.Step(30);
  EXPECT_EQ(pin->transform()->position(), seat->transform()->position() + Vec3(0, 1, 0))
      << "applied after the tweens of the frame";
}

TEST_F(PositionConstraintTest, WeightsAverageSourcesAndTheConstraintWeightBlendsFromRest) {
  GameObject* a = At("A", {0, 0, 0});
  GameObject* b = At("B", {4, 0, 0});
  auto* pin = At("Pinned", {9, 9, 9})->AddComponent<PositionConstraint>();
  pin->constraintActive = true;
  pin->AddSource(a->transform(), 1.f);
  // AddSource returns the index of the new source, counted from 0, so the second one gets 1.
  EXPECT_EQ(pin->AddSource(b->transform(), 3.f), 1);
  pin->Apply();
  // Weighted mean along x: (0 * 1 + 4 * 3) / (1 + 3) = 3. Apply is called directly, so no frame
  // has to run.
  EXPECT_EQ(pin->transform()->position(), Vec3(3, 0, 0));
  pin->weight = 0.5f;
  pin->translationAtRest = {1, 0, 0};
  pin->Apply();
  // Half way from the rest position 1 to the weighted mean 3 gives 2. The y and z of the start, 9,
  // play no part, so the blend begins at translationAtRest and not at the current position.
  EXPECT_EQ(pin->transform()->position(), Vec3(2, 0, 0));
}

TEST_F(PositionConstraintTest, RemovingSourceZeroLeavesTheSecondAndBadIndicesWarn) {
  GameObject* a = At("A", {1, 0, 0});
  GameObject* b = At("B", {2, 0, 0});
  auto* pin = At("Pinned", {0, 0, 0})->AddComponent<PositionConstraint>();
  pin->constraintActive = true;
  pin->AddSource(a->transform());
  pin->AddSource(b->transform());
  pin->RemoveSource(0);
  ASSERT_EQ(pin->sourceCount(), 1);
  // The remaining source moves down to index 0, so indices kept from before a removal no longer
  // fit.
  EXPECT_EQ(pin->GetSource(0).source.Get(), b->transform());
  LogCapture cap;
  // One source is left, so index 3 is out of range: it is logged and otherwise ignored.
  pin->RemoveSource(3);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "no source 3"), 1);
}

TEST_F(PositionConstraintTest, ADestroyedSourceNoLongerPulls) {
  GameObject* seat = At("Seat", {5, 0, 0});
  auto* pin = At("Guest", {0, 0, 0})->AddComponent<PositionConstraint>();
  pin->constraintActive = true;
  pin->AddSource(seat->transform());
  host.Step();
  EXPECT_EQ(pin->transform()->position(), Vec3(5, 0, 0));
  Destroy(seat);
  // Runs a frame with the seat gone before the pin is moved, so the next check does not depend on
  // when in the frame the destruction happens.
  host.Step();
  pin->transform()->SetPosition({7, 0, 0});
  host.Step();
  // With no living source the position is left alone. An average over nothing must not pull the
  // object to the origin or back to 5.
  EXPECT_EQ(pin->transform()->position(), Vec3(7, 0, 0));
}

}  // namespace
}  // namespace cretacea::test
