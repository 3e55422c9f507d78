// Input frames: edges last one frame, fed events apply at the next frame, quick taps span two frames,
// touch phases age, the back key and the platform.
#include "EngineTestBase.h"

#include "platform/input/Input.h"

namespace cretacea::test {
namespace {

// Drives the static Input state through frames. Tests queue events with the Feed calls,
// host.Step() runs one frame that applies them, and the queries then report what that frame saw.
// Events apply in order, but a release that follows its own press within one frame is held back to
// the next, so callers can see both edges.
class InputTest : public EngineTest {};

TEST_F(InputTest, PointerEdgesLastOneFrameAndAQuickTapSpansTwoFrames) {
  Input::FeedPointerDown({10, 20});
  Input::FeedPointerUp({10, 20});
  EXPECT_FALSE(Input::PointerPressed()) << "fed input waits for the next frame";
  host.Step();
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerReleased()) << "the release waits one frame so the press is seen";
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
  host.Step();
  EXPECT_FALSE(Input::PointerPressed());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_TRUE(Input::PointerReleased());
  host.Step();
  EXPECT_FALSE(Input::PointerReleased());
  // The held-back release has been used up and nothing is left over for later frames.
  EXPECT_EQ(Input::PendingEventCount(), 0u);
}

TEST_F(InputTest, PointerDeltaSumsTheMovesOfAFrameAndResets) {
  Input::FeedPointerDown({0, 0});
  host.Step();
  EXPECT_EQ(Input::PointerDelta(), Vec2(0, 0)) << "a press is no movement";
  Input::FeedPointerMove({5, 0});
  Input::FeedPointerMove({5, 7});
  host.Step();
  // The moves give absolute positions: from (0, 0) to (5, 0) and on to (5, 7), so the steps (5, 0)
  // and (0, 7) add up to (5, 7).
  EXPECT_EQ(Input::PointerDelta(), Vec2(5, 7));
  EXPECT_TRUE(Input::PointerHeld());
  host.Step();
  EXPECT_EQ(Input::PointerDelta(), Vec2(0, 0));
}

TEST_F(InputTest, HostCallingBeginFrameBeforeTheStepIsNotUndoneByTheFrame) {
  Input::FeedPointerDown({1, 1});
  // This call already applies the press. If the step then began a second input frame, the pressed
  // edge would be over before game code could read it.
  Input::BeginFrame();
  host.Step();
  EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(InputTest, TouchPhasesAgeFromBeganToStationaryAndEndedTouchesLeave) {
  Input::FeedTouchDown(3, {100, 100});
  Input::FeedTouchDown(7, {300, 100});
  host.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  // GetTouch takes an index in order of landing, not a finger id.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::FeedTouchMove(7, {320, 90});
  host.Step();
  // Finger 3 had no event in this frame, so its phase moves on by itself.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // From (300, 100) to (320, 90) is (20, -10).
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(20, -10));
  Input::FeedTouchUp(3, {100, 100});
  Input::FeedTouchCancel(7);
  host.Step();
  // Lifted and cancelled touches still count for one frame, so their last phase can be read.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  host.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchThatLiftsInTheFrameItLandsIsSeenBeganThenEnded) {
  Input::FeedTouchDown(1, {5, 5});
  Input::FeedTouchUp(1, {5, 5});
  Input::FeedTouchDown(2, {9, 9});  // later events wait behind the deferred one
  host.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  host.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, OutOfRangeTouchIsAWarningNotACrash) {
  LogCapture cap;
  // A bad index gives back a default touch along with the warning.
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "no touch at index 0"), 1);
}

TEST_F(InputTest, BackKeyUpIsReportedOnlyInTheFrameOfTheRelease) {
  // Down and up in one frame are spread over two, as with a quick tap.
  Input::FeedBackKey(true);
  Input::FeedBackKey(false);
  host.Step();
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_FALSE(Input::BackKeyUp());
  host.Step();
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_TRUE(Input::BackKeyUp());
  host.Step();
  EXPECT_FALSE(Input::BackKeyUp());
}

TEST_F(InputTest, ScrollIsPerFrameAndPlatformIsInjectableAndReset) {
  Input::FeedScroll(1.5f);
  Input::FeedScroll(-0.5f);
  host.Step();
  // Scroll amounts fed before a frame are added up: 1.5 - 0.5 = 1.
  EXPECT_FLOAT_EQ(Input::ScrollDelta(), 1.f);
  host.Step();
  EXPECT_FLOAT_EQ(Input::ScrollDelta(), 0.f);
  EXPECT_EQ(Input::platform(), Platform::Desktop);
  Input::SetPlatform(Platform::Android);
  EXPECT_EQ(Input::platform(), Platform::Android);
  Engine::Reset();
  EXPECT_EQ(Input::platform(), Platform::Desktop);
}

}  // namespace
}  // namespace cretacea::test
