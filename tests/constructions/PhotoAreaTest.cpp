// A photo spot: the chance to pose, the flash on arrival, the pose and its length, and the trial.
#include "SideStopKit.h"
#include "constructions/PhotoArea.h"

namespace cretacea::test {
namespace {

// Follows visitors through a photo spot, from the draw that decides who poses to the callback that
// releases them. A visitor who is drawn walks to the node, triggers a flash and holds the pose;
// one who is not drawn gets the callback at once. The trial runs the same path with a guest from
// the pool.
class PhotoAreaTest : public SideStopTest {
 protected:
  PhotoArea* Spot(int percentage) {
    BuildScope build;
    auto* spot = CreateObject("PhotoArea")->AddComponent<PhotoArea>();
    spot->nodePosition = StopNode(1);
    spot->percentage = percentage;
    return spot;
  }
  // Effects stay in the world after use, so the pool is asked which ones are out now.
  std::vector<Vec3> Flashes() const {
    std::vector<Vec3> out;
    for (auto& o : World::Current().objects())
      if (o->name() == "TakePic" && pools->IsSpawned(o.get())) out.push_back(o->transform()->position());
    return out;
  }
};

TEST_F(PhotoAreaTest, AVisitorPosesFourSecondsFacingTheCamera) {
  PhotoArea* spot = Spot(100);
  host.Step();
  Guest* g = Visitor();
  std::vector<double> done;
  spot->ExecuteLogic(g, Recorder(done));
  ASSERT_TRUE(ArriveAt(g, StopNode(1)));
  const double arrived = Time::timeAsDouble();
  const std::vector<Vec3> flashes = Flashes();
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_NEAR(Math::Distance(flashes[0], footpath->GetNodePositon(StopNode(1)) + Vec3(0, 2, 0)), 0.f, 1e-4f);
  // DeltaAngle wraps around, so a heading of -90 degrees counts as 270.
  EXPECT_NEAR(Math::DeltaAngle(g->transform()->eulerAngles().y, 270.f), 0.f, 1e-3f);
  host.RunUntil([&] { return !done.empty(); }, 6.0);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_NEAR(done[0] - arrived, 4.0, 2 * kFrame);
  EXPECT_EQ(spot->PendingVisits(), 0);
}

TEST_F(PhotoAreaTest, TheChanceDecidesWhoPosesAndAnyNumberPoseAtOnce) {
  PhotoArea* none = Spot(0);
  PhotoArea* all = Spot(100);
  host.Step();
  std::vector<double> skipped, posed;
  // No time passes here, so five callbacks mean that a refused visitor never waits.
  for (int i = 0; i < 5; ++i) none->ExecuteLogic(Visitor(), Recorder(skipped));
  EXPECT_EQ(skipped.size(), 5u);
  for (int i = 0; i < 5; ++i) all->ExecuteLogic(Visitor(), Recorder(posed));
  EXPECT_EQ(all->PendingVisits(), 5);
  host.RunFor(5.0);
  EXPECT_EQ(posed.size(), 5u);
}

TEST_F(PhotoAreaTest, TheFirstTrialUsesTheScenesChanceAndLaterOnesAlwaysPose) {
  PhotoArea* spot = Spot(0);
  host.Step();
  // The first trial runs with the scene's 0 percent and then raises it to 100, which makes the
  // second one certain.
  spot->SpawnGuestToTakePhoto();
  EXPECT_EQ(GuestsOut(), 0) << "did not pose: back in the pool at once";
  EXPECT_EQ(spot->percentage, 100);
  spot->SpawnGuestToTakePhoto();
  EXPECT_EQ(GuestsOut(), 1);
  host.RunFor(5.0);
  EXPECT_EQ(GuestsOut(), 0);
  EXPECT_EQ(Flashes().size(), 1u);
}

}  // namespace
}  // namespace cretacea::test
