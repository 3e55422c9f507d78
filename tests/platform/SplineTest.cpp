// Splines and followers: arc length, even speed in uniform mode, clamp and loop ends, end-reached once
// per pass (not for a follower standing at the end), jumps with and without events, and the ride train.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/time/Time.h"

#include <cmath>

namespace cretacea::test {
namespace {

class SplineTest : public EngineTest {
 protected:
  Spline* Track(std::vector<Vec3> points, bool closed = false) {
    auto* s = CreateObject("Track")->AddComponent<Spline>();
    s->SetPoints(std::move(points));
    s->SetClosed(closed);
    return s;
  }
  // A closed circle of radius r through n points.
  Spline* Circle(float r, int n = 64) {
    std::vector<Vec3> pts;
    for (int i = 0; i < n; ++i) {
      float a = 2.f * 3.14159265f * i / n;
      pts.push_back({r * std::cos(a), 0.f, r * std::sin(a)});
    }
    return Track(pts, true);
  }
  SplineFollower* Follower(Spline* s, float speed, SplineWrapMode wrap) {
    auto* f = CreateObject("Car")->AddComponent<SplineFollower>();
    f->SetSpline(s);
    f->followSpeed = speed;
    f->wrapMode = wrap;
    f->followMode = SplineFollowMode::Uniform;
    f->AddEndReached([this] { ++ends; });
    return f;
  }
  int ends = 0;
};

TEST_F(SplineTest, ArcLengthOfLinesCirclesAndPlacedTracks) {
  Spline* line = Track({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
  EXPECT_NEAR(line->Length(), 30.0, 1e-4);
  EXPECT_NEAR(line->Length(0.25, 0.75), 15.0, 1e-4);
  EXPECT_NEAR(line->Evaluate(0.5).position.x, 15.f, 1e-3f) << "percent is a share of the arc length";
  EXPECT_NEAR(line->Evaluate(0.5).tangent.x, 1.f, 1e-5f);

  Spline* circle = Circle(10.f);
  EXPECT_NEAR(circle->Length(), 2.0 * 3.14159265 * 10.0, 0.05);
  Vec3 start = circle->Evaluate(0.0).position, end = circle->Evaluate(1.0).position;
  EXPECT_NEAR(glm::length(start - end), 0.f, 1e-4f) << "a closed track ends where it starts";

  // The track's object places and scales it.
  line->transform()->SetPosition({0, 5, 0});
  line->transform()->SetLocalScale(Vec3(2.f));
  EXPECT_NEAR(line->Length(), 60.0, 1e-3);
  EXPECT_NEAR(line->Evaluate(1.0).position.y, 5.f, 1e-4f);

  // So do the objects above it: a parent that moves or turns, and a move to another parent.
  GameObject* ride = CreateObject("Ride");
  GameObject* other = CreateObject("Other");
  other->transform()->SetLocalScale(Vec3(0.5f));
  line->transform()->SetParent(ride->transform(), false);
  EXPECT_NEAR(line->Evaluate(1.0).position.x, 60.f, 1e-3f);
  ride->transform()->SetLocalEulerAngles(Vec3(0.f, 90.f, 0.f));
  EXPECT_NEAR(line->Evaluate(1.0).position.z, -60.f, 1e-3f) << "turned with its parent";
  ride->transform()->SetPosition({0, 0, 100});
  EXPECT_NEAR(line->Evaluate(1.0).position.z, 40.f, 1e-3f) << "moved with its parent";
  line->transform()->SetParent(other->transform(), false);
  EXPECT_NEAR(line->Length(), 30.0, 1e-3) << "scaled by its new parent";
}

TEST_F(SplineTest, UniformFollowerKeepsAnEvenSpeedAlongUnevenlySpacedPoints) {
  Spline* line = Track({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
  SplineFollower* f = Follower(line, 6.f, SplineWrapMode::Clamp);
  host.RunFor(1.0);
  EXPECT_NEAR(f->transform()->position().x, 6.f, 0.05f);
  host.RunFor(1.0);
  EXPECT_NEAR(f->transform()->position().x, 12.f, 0.05f);
  EXPECT_NEAR(f->GetPercent(), 12.0 / line->Length(), 1e-3);
  EXPECT_NEAR(f->transform()->forward().x, 1.f, 1e-4f) << "the car faces along the track";

  // The default mode spends equal time on every leg between control points: half the time brings it
  // to the second point, a third of the way.
  SplineFollower* d = Follower(line, 30.f, SplineWrapMode::Clamp);
  d->followMode = SplineFollowMode::Default;
  d->Advance(0.5);
  EXPECT_NEAR(d->transform()->position().x, 10.f, 0.05f);
}

TEST_F(SplineTest, ClampStopsAtTheEndAndReportsItOnce) {
  Spline* line = Track({{0, 0, 0}, {10, 0, 0}});
  SplineFollower* f = Follower(line, 4.f, SplineWrapMode::Clamp);
  host.RunFor(2.0);
  EXPECT_EQ(ends, 0);
  host.RunFor(1.0);
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(f->GetPercent(), 1.0);
  host.RunFor(3.0);
  EXPECT_EQ(ends, 1) << "standing at the end is not another pass";
}

TEST_F(SplineTest, LoopReportsEveryPassButNotTheStartAtTheEnd) {
  Spline* circle = Circle(10.f);
  double length = circle->Length();
  SplineFollower* f = Follower(circle, static_cast<float>(length / 2.0), SplineWrapMode::Loop);  // a lap in 2 s
  f->Restart(1.0);  // cars wait at the end of the track between rides
  host.RunFor(1.0);
  EXPECT_EQ(ends, 0) << "leaving the end is no pass";
  EXPECT_NEAR(f->GetPercent(), 0.5, 0.01);
  host.RunFor(1.0 + 1.0 / 60.0);
  EXPECT_EQ(ends, 1);
  EXPECT_LT(f->GetPercent(), 0.02) << "wrapped round to the start";
  host.RunFor(4.0);
  EXPECT_EQ(ends, 3);
  // A huge step passes the end several times: each pass is reported.
  f->Advance(6.0);
  EXPECT_EQ(ends, 6);
}

TEST_F(SplineTest, AListenerThatStopsTheFollowerEndsTheRunOfPasses) {
  Spline* circle = Circle(10.f);
  SplineFollower* f = Follower(circle, static_cast<float>(circle->Length()), SplineWrapMode::Loop);
  int second = 0;
  uint64_t id = f->AddEndReached([&] {
    ++second;
    f->follow = false;
  });
  f->Advance(3.5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(second, 1) << "every listener hears the pass that stopped it";
  f->RemoveEndReached(id);
  f->follow = true;
  f->Advance(1.0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(ends, 2);
}

TEST_F(SplineTest, JumpsReportTheEndOnlyWhenAskedAndStopFurtherPasses) {
  Spline* line = Track({{0, 0, 0}, {10, 0, 0}});
  SplineFollower* f = Follower(line, 0.f, SplineWrapMode::Clamp);
  f->SetPercent(1.0, false);
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(f->transform()->position().x, 10.f, 1e-4f) << "a jump moves the object at once";
  f->SetPercent(0.2, true);
  f->SetPercent(1.5, true);
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(f->GetPercent(), 1.0);

  // A listener that puts the car back to the start ends a multi-pass step.
  Spline* circle = Circle(5.f);
  SplineFollower* g = Follower(circle, static_cast<float>(circle->Length()), SplineWrapMode::Loop);
  int resets = 0;
  g->AddEndReached([&] {
    ++resets;
    g->SetPercent(0.0, false);
  });
  g->Advance(3.5);
  EXPECT_EQ(resets, 1);
  EXPECT_DOUBLE_EQ(g->GetPercent(), 0.0);
}

TEST_F(SplineTest, FollowingOffOrNoTrackMeansNoMovement) {
  Spline* line = Track({{0, 0, 0}, {10, 0, 0}});
  SplineFollower* f = Follower(line, 5.f, SplineWrapMode::Loop);
  f->follow = false;
  host.RunFor(1.0);
  EXPECT_DOUBLE_EQ(f->GetPercent(), 0.0);
  SplineFollower* lost = Follower(nullptr, 5.f, SplineWrapMode::Loop);
  host.RunFor(1.0);
  EXPECT_DOUBLE_EQ(lost->GetPercent(), 0.0);
  Spline* point = Track({{3, 3, 3}});
  EXPECT_EQ(point->Length(), 0.0);
  EXPECT_EQ(point->Evaluate(0.7).position, Vec3(3, 3, 3));
  SplineFollower* stuck = Follower(point, 5.f, SplineWrapMode::Loop);
  host.RunFor(1.0);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(stuck->transform()->position(), Vec3(3, 3, 3));
}

TEST_F(SplineTest, TrainOnATrackOf50Point5RunsItsLapsInTheRideTime) {
  // A closed oval track of length 50.5, the lead car standing at the end, as a path ride sets it up.
  std::vector<Vec3> pts;
  const int n = 200;
  for (int i = 0; i < n; ++i) {
    float a = 2.f * 3.14159265f * i / n;
    pts.push_back({8.f * std::cos(a), 0.f, 8.f * std::sin(a)});
  }
  Spline* track = Track(pts, true);
  float scale = static_cast<float>(50.5 / track->Length());
  track->transform()->SetLocalScale(Vec3(scale));
  ASSERT_NEAR(track->Length(), 50.5, 1e-3);
  SplineFollower* lead = Follower(track, 4.17f, SplineWrapMode::Loop);
  lead->follow = false;
  lead->Restart(1.0);
  host.Step();
  lead->follow = true;
  bool ended = host.RunUntil([&] { return ends == 1; }, 20.0);
  ASSERT_TRUE(ended);
  EXPECT_NEAR(Time::timeAsDouble(), 1.0 / 60.0 + 50.5 / 4.17, 2.0 / 60.0) << "one lap at 4.17";
}

}  // namespace
}  // namespace cretacea::test
