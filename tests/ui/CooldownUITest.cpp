// The radial ride timer: a run empties the fill on time and hides the widget, a speed change re-times
// what is left without the run's callback, the owner's hide ends a run at once, and the boosted look
// follows the boost; the countdown runs its action once unless stopped first.
#include "UiKit.h"

#include "platform/time/Time.h"
#include "ui/CooldownUI.h"
#include "ui/Countdown.h"

namespace cretacea::test {
namespace {

// Runs the ride timer frame by frame and compares its fill, colours, look changes and callback
// with the game time that has passed. The fixture wires two images to the widget and logs each
// look change in looks, so tests can check the order of the changes. The first frame logs a
// "normal" of its own, so tests that check exact look changes clear the log after it. Expected
// times allow a frame or two, since a run can only end on a frame.
class CooldownUITest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    BuildScope build;
    GameObject* go = CreateObject("Cooldown");
    GameObject* timerGo = CreateObject("Timer", go->transform());
    GameObject* backGo = CreateObject("Back", go->transform());
    widget = go->AddComponent<CooldownUI>();
    timer = timerGo->AddComponent<Image>();
    timer->type = ImageType::Filled;
    back = backGo->AddComponent<Image>();
    widget->cooldownImage = Ref<Image>(timer);
    widget->backgroundImage = Ref<Image>(back);
    widget->OnBoostSpeedEvent.push_back([this] { looks.push_back("boost"); });
    widget->OnNormalSpeedEvent.push_back([this] { looks.push_back("normal"); });
  }
  // Steps until the widget's run is over; the time it took.
  double RunToEnd(double maxSeconds = 30.0) {
    // The limit keeps a run that never ends from hanging the test; the time returned is then far
    // from what the caller expects.
    const double t0 = Time::timeAsDouble();
    host.RunUntil([&] { return !widget->isCooldowning; }, maxSeconds);
    return Time::timeAsDouble() - t0;
  }
  // Takes a point in game time and not a span, so callers pass t0 plus an offset. The small slack
  // accepts a sum of frame times that falls a rounding error short.
  void Until(double seconds) {
    host.RunUntil([&] { return Time::timeAsDouble() >= seconds - 1e-9; }, 60.0);
  }

  CooldownUI* widget = nullptr;
  Image* timer = nullptr;
  Image* back = nullptr;
  std::vector<std::string> looks;
};

TEST_F(CooldownUITest, StartsHiddenFullAndInTheNormalLook) {
  // Values opposite to the expected ones, so the check passes only if the widget sets them itself.
  timer->color.w = 1.f;
  back->color.w = 1.f;
  timer->SetFillAmount(0.3f);
  host.Step();
  EXPECT_EQ(looks, std::vector<std::string>{"normal"});
  EXPECT_FALSE(widget->isCooldowning);
  EXPECT_FLOAT_EQ(timer->fillAmount(), 1.f);
  // A little longer than the 0.2 s fade.
  host.RunFor(0.25);
  EXPECT_FLOAT_EQ(timer->color.w, 0.f);
  EXPECT_FLOAT_EQ(back->color.w, 0.f);
}

TEST_F(CooldownUITest, ARunShowsTheTimerEmptiesItLinearlyAndHidesItWithTheCallback) {
  host.Step();
  int called = 0;
  double calledAt = -1;
  const double t0 = Time::timeAsDouble();
  widget->ActivateAndCoolDown(1.f, 10.f, [&] {
    ++called;
    calledAt = Time::timeAsDouble();
  });
  EXPECT_TRUE(widget->isCooldowning);
  EXPECT_FLOAT_EQ(widget->_duration, 10.f);
  host.RunFor(0.25);
  EXPECT_FLOAT_EQ(timer->color.w, 1.f) << "faded in over 0.2 s";
  EXPECT_FLOAT_EQ(back->color.w, 0.5f) << "the backdrop half see-through";
  // A quarter of the 10 s has gone, so 1 - 2.5 / 10 = 0.75 of the fill is left.
  Until(t0 + 2.5);
  EXPECT_NEAR(timer->fillAmount(), 0.75f, 0.01f) << "linear";
  Until(t0 + 9.9);
  EXPECT_TRUE(widget->isCooldowning);
  EXPECT_EQ(called, 0);
  // Two frames of room for the end to be seen; the callback's own time is held to one frame below.
  Until(t0 + 10.0 + 2 * kFrame);
  EXPECT_FALSE(widget->isCooldowning);
  EXPECT_EQ(called, 1);
  EXPECT_NEAR(calledAt - t0, 10.0, kFrame);
  EXPECT_FLOAT_EQ(timer->fillAmount(), 1.f) << "full again for the next run";
  host.RunFor(0.25);
  EXPECT_FLOAT_EQ(timer->color.w, 0.f);
  EXPECT_FLOAT_EQ(back->color.w, 0.f);
  host.RunFor(5.0);
  EXPECT_EQ(called, 1) << "once";
}

TEST_F(CooldownUITest, ASpeedChangeRetimesWhatIsLeftForTheNewRideTime) {
  // A 10 s run half done when the boost switches to a 5 s ride: 2.5 s left; back to 10 s at a quarter
  // left: 2.5 s again.
  host.Step();
  int called = 0;
  const double t0 = Time::timeAsDouble();
  widget->ActivateAndCoolDown(1.f, 10.f, [&] { ++called; });
  Until(t0 + 5.0);
  const float half = timer->fillAmount();
  EXPECT_NEAR(half, 0.5f, 0.01f);
  // Half the fill is left, and half of a 5 s ride is 2.5 s. The fill carries on from where it
  // stands and does not jump.
  widget->OnBoostSpeed(5.f);
  EXPECT_TRUE(widget->isBoostSpeeded);
  EXPECT_NEAR(widget->_duration, 2.5f, 0.05f);
  EXPECT_EQ(looks.back(), "boost");
  const double boostedAt = Time::timeAsDouble();
  // From 0.5 the fill needs 2.5 s to reach 0, so it passes 0.25 after 1.25 s.
  host.RunUntil([&] { return timer->fillAmount() <= 0.25f; }, 5.0);
  EXPECT_NEAR(Time::timeAsDouble() - boostedAt, 1.25, kFrame) << "half of what was left";
  // A quarter of a 10 s ride is left, 0.25 * 10 = 2.5 s.
  widget->OnNormalSpeed(10.f);
  EXPECT_FALSE(widget->isBoostSpeeded);
  EXPECT_EQ(looks.back(), "normal");
  EXPECT_NEAR(RunToEnd(), 2.5, 2 * kFrame);
  EXPECT_EQ(called, 0) << "a run re-timed by a speed change ends without the callback";
  EXPECT_FLOAT_EQ(timer->fillAmount(), 1.f);
}

TEST_F(CooldownUITest, TheBoostOutsideARunOnlySetsTheFlagAndShowsAtTheNextRun) {
  host.Step();
  // Drops the "normal" logged by the first frame.
  looks.clear();
  widget->OnBoostSpeed(5.f);
  EXPECT_TRUE(widget->isBoostSpeeded);
  EXPECT_FALSE(widget->isCooldowning);
  EXPECT_TRUE(looks.empty());
  // The callback is optional; a null one is accepted.
  widget->ActivateAndCoolDown(1.f, 5.f, nullptr);
  EXPECT_EQ(looks, std::vector<std::string>{"boost"}) << "the boosted look from the start of the run";
  host.RunFor(1.0);
  widget->DisableUi();
  EXPECT_EQ(looks, (std::vector<std::string>{"boost", "normal"})) << "the hidden widget is back to normal";
  EXPECT_TRUE(widget->isBoostSpeeded) << "the flag outlives the run";
}

TEST_F(CooldownUITest, DisableUiDuringARunHidesAtOnceWithoutTheCallback) {
  host.Step();
  int called = 0;
  widget->ActivateAndCoolDown(1.f, 4.f, [&] { ++called; });
  host.RunFor(2.0);
  // Cleared just before the hide, so whatever appears in the log afterwards comes from DisableUi.
  looks.clear();
  widget->DisableUi();
  EXPECT_FALSE(widget->isCooldowning);
  EXPECT_FLOAT_EQ(timer->fillAmount(), 1.f);
  EXPECT_TRUE(looks.empty()) << "no look change without the boost";
  host.RunFor(0.2 + kFrame);
  EXPECT_FLOAT_EQ(timer->color.w, 0.f);
  // Runs well past the moment at which the 4 s run would have ended, so a callback left behind
  // would show up.
  host.RunFor(5.0);
  EXPECT_EQ(called, 0);
  EXPECT_FLOAT_EQ(timer->fillAmount(), 1.f) << "the stopped run no longer moves the fill";
}

TEST_F(CooldownUITest, ARunOverARunReplacesItAndAWidgetWithoutImagesStillKeepsTime) {
  host.Step();
  int first = 0;
  int second = 0;
  widget->ActivateAndCoolDown(1.f, 2.f, [&] { ++first; });
  host.RunFor(1.0);
  // The first run was due 1 s from here, well within the 3 s of the second, so its callback would
  // be noticed if it were still pending.
  widget->ActivateAndCoolDown(1.f, 3.f, [&] { ++second; });
  EXPECT_NEAR(RunToEnd(), 3.0, 2 * kFrame);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // With no image to read, the progress comes from the widget's own fill().
  auto* bare = CreateObject("Bare")->AddComponent<CooldownUI>();
  host.Step();
  int called = 0;
  bare->ActivateAndCoolDown(1.f, 1.f, [&] { ++called; });
  host.RunFor(0.5);
  // Half of the 1 s run has passed.
  EXPECT_NEAR(bare->fill(), 0.5f, 0.02f);
  host.RunFor(0.5 + 2 * kFrame);
  EXPECT_EQ(called, 1);
}

TEST_F(CooldownUITest, TheFillStandsStillWhileTheGameIsPaused) {
  host.Step();
  widget->ActivateAndCoolDown(1.f, 4.f, nullptr);
  host.RunFor(1.0);
  const float f = timer->fillAmount();
  // At scale 0 the host still steps frames but game time stands still, and the run follows game
  // time.
  Time::SetTimeScale(0.f);
  host.RunFor(2.0);
  EXPECT_FLOAT_EQ(timer->fillAmount(), f);
  Time::SetTimeScale(1.f);
  // 1 s of the 4 s was used before the pause, so 3 s remain; the pause itself costs nothing.
  EXPECT_NEAR(RunToEnd(), 3.0, 2 * kFrame);
}

class CountdownTest : public UiTest {};

TEST_F(CountdownTest, RunsItsActionOnceAfterTheDelayUnlessStoppedFirst) {
  struct Case {
    const char* name;
    double stopAt;  // seconds after the start; < 0: never
    int runs;
  };
  // The delay is 2 s: a stop at 1 s comes in time, a stop at 3 s comes after the action has run
  // and must do no harm.
  const Case cases[] = {{"never stopped", -1, 1}, {"stopped before", 1.0, 0}, {"stopped after it ran", 3.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Countdown countdown;
    int runs = 0;
    double ranAt = -1;
    const double t0 = Time::timeAsDouble();
    countdown.DelayAnAction(2.f, [&] {
      ++runs;
      ranAt = Time::timeAsDouble();
    });
    EXPECT_TRUE(countdown.IsPending());
    if (c.stopAt >= 0) {
      host.RunFor(c.stopAt);
      countdown.StopCountDown();
    }
    // Long enough for the delay to end in every case, even when no time has passed yet.
    host.RunFor(4.0);
    EXPECT_EQ(runs, c.runs);
    // ranAt keeps its -1 when the action never ran, so the time is checked only for the cases that
    // run it.
    if (c.runs == 1) {
      EXPECT_NEAR(ranAt - t0, 2.0, kFrame);
    }
    EXPECT_FALSE(countdown.IsPending());
    TearDown();
  }
}

TEST_F(CountdownTest, ANewDelayReplacesThePendingOneAndAnEmptyActionIsSkipped) {
  Countdown countdown;
  int first = 0;
  int second = 0;
  countdown.DelayAnAction(1.f, [&] { ++first; });
  host.RunFor(0.5);
  // The first action was due at 1.0 s and the second now at 1.5 s; running on to 2.5 s would
  // reveal either one if it fired wrongly.
  countdown.DelayAnAction(1.f, [&] { ++second; });
  host.RunFor(2.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The wait still runs its course and ends as not pending, with nothing called.
  countdown.DelayAnAction(0.5f, nullptr);
  host.RunFor(1.0);
  EXPECT_FALSE(countdown.IsPending());
}

}  // namespace
}  // namespace cretacea::test
