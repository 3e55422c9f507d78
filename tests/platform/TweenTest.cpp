// Tweens: durations, zero length, loops, time scale, dead targets, easing ends.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace cretacea::test {
namespace {

// Runs single tweens on transforms and on plain floats, with time advanced by host frames.
// Callbacks capture test locals by reference, so those locals must outlive every frame in which
// the tween can still run.
class TweenTest : public EngineTest {};

TEST_F(TweenTest, MoveReachesEndAndCompletesOnce) {
  GameObject* go = CreateObject("A");
  int completed = 0;
  Tweens::Move(go->transform(), {10, 0, 0}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  host.Step();  // the tween starts with the next frame
  host.RunFor(0.5);
  EXPECT_NEAR(go->transform()->position().x, 5.f, 0.2f);
  host.RunFor(1.0);
  // Compared exactly: the last update has to land on the end value itself, not on an interpolated
  // value close to it.
  EXPECT_EQ(go->transform()->position().x, 10.f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesExactlyOnce) {
  GameObject* go = CreateObject("A");
  int completed = 0;
  Tweens::Scale(go->transform(), 3.f, 0.f).OnComplete([&] { ++completed; });
  // Several frames are run so that a completion repeated on later frames would push the count
  // above 1.
  host.Step(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(go->transform()->localScale(), Vec3(3.f));
}

TEST_F(TweenTest, LoopsRunExactlyTheirCount) {
  // Yoyo turns back on every second pass, so 2 loops go 0, 1, 0 and 3 loops end at 1. Incremental
  // starts each pass where the last one ended: 1, 2, 3.
  struct Case {
    LoopType type;
    int loops;
    float end;  // value after all loops, start 0 and end 1
  } cases[] = {{LoopType::Restart, 3, 1.f}, {LoopType::Yoyo, 2, 0.f}, {LoopType::Yoyo, 3, 1.f},
               {LoopType::Incremental, 3, 3.f}};
  for (const Case& c : cases) {
    // Clears the previous case's engine state, whose callbacks refer to locals of an iteration
    // that has ended.
    Engine::Reset();
    float value = 0.f;
    int completed = 0, updates = 0;
    Tweens::To({}, [&] { return value; }, [&](float v) { value = v; }, 1.f, 0.25f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completed; });
    host.RunFor(5.0);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(value, c.end, 1e-5f) << static_cast<int>(c.type) << " x" << c.loops;
    // 0.25 s is 15 frames, so 3 loops give 45 updates; a frame lost or added at a loop's boundary
    // would show here.
    EXPECT_EQ(updates, 15 * c.loops) << "a frame per 1/60 s, exactly the loops' length";
  }
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  float scaled = 0.f, unscaled = 0.f;
  Tweens::To({}, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f);
  Tweens::To({}, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 0.5f).SetUnscaled();
  // Set after both tweens exist but before their first frame, so the scaled one must not move at
  // all.
  Time::SetTimeScale(0.f);
  host.RunFor(1.0);
  EXPECT_EQ(scaled, 0.f);
  EXPECT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, DestroyedTargetKillsSilentlyAndInactiveTargetKeepsGoing) {
  GameObject* a = CreateObject("A");
  GameObject* b = CreateObject("B");
  int completed = 0;
  TweenHandle ta = Tweens::Move(a->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
  Tweens::Move(b->transform(), {1, 0, 0}, 0.5f);
  b->SetActive(false);
  Destroy(a);
  host.RunFor(1.0);
  // The handle may still be asked after its tween has been killed.
  EXPECT_FALSE(ta.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(b->transform()->position().x, 1.f);
}

TEST_F(TweenTest, DelayAndRelativeAndKillWithComplete) {
  GameObject* go = CreateObject("A");
  go->transform()->SetPosition({1, 0, 0});
  TweenHandle t = Tweens::Move(go->transform(), {2, 0, 0}, 1.f).SetRelative().SetDelay(0.5f);
  // Uses up just the 0.5 s delay, so the object has not left x = 1.
  host.RunFor(0.5);
  EXPECT_EQ(go->transform()->position().x, 1.f);
  int done = 0;
  t.OnComplete([&] { ++done; });
  // Killing with completion jumps to the end and runs the callback inside the call, before another
  // frame. The end is relative: 1 + 2 = 3.
  t.Kill(true);
  EXPECT_EQ(go->transform()->position().x, 3.f);
  EXPECT_EQ(done, 1);
  host.RunFor(1.0);
  EXPECT_EQ(done, 1);
}

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so the curves must stay contiguous between Linear and InOutBounce;
  // one added outside that range is not tested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0), 0.0, 1e-6) << e;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0), 1.0, 1e-6) << e;
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7), 1.0) << "Back overshoots";
}

}  // namespace
}  // namespace cretacea::test
