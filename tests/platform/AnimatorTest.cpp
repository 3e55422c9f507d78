// Animator: triggers used up by the transition that takes them, any-state transitions, exit times,
// bool/int/float conditions, state-exit behaviours, Play, parameter ids and bad authoring.
#include "EngineTestBase.h"

#include "platform/animator/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// The sea creature's machine: swim (Idle) until a roar or a release, back to Idle after the clip.
AnimatorController CreatureController() {
  AnimatorController c;
  // The first state listed is the one the animator starts in.
  c.states = {"Idle", "Roar", "Release", "Run"};
  // The last value is the parameter's starting value, so IsCanIdle begins as true and Multiplier
  // as 1.
  c.parameters = {{"Roar", Type::Trigger, 0}, {"ReleaseGuest", Type::Trigger, 0}, {"IsCanIdle", Type::Bool, 1},
                  {"animation", Type::Int, 0}, {"Multiplier", Type::Float, 1}};
  // An empty source name stands for any state. All conditions of a transition must hold, and the
  // last value is the time in seconds the state must have run, with nullopt for no wait. Roar
  // therefore goes back after 1.5 s with no condition, while Release needs 2 s and IsCanIdle.
  c.transitions = {
      {"", "Roar", {{"Roar", Mode::If, 0}}, std::nullopt},
      {"Idle", "Release", {{"ReleaseGuest", Mode::If, 0}}, std::nullopt},
      {"Roar", "Idle", {}, 1.5f},
      {"Release", "Idle", {{"IsCanIdle", Mode::If, 0}}, 2.f},
      {"Idle", "Run", {{"animation", Mode::Equals, 1}, {"Multiplier", Mode::Greater, 0.5f}}, std::nullopt},
      {"Run", "Idle", {{"animation", Mode::Equals, 0}}, std::nullopt},
  };
  return c;
}

// Counts how often its state is left. It also clears IsCanIdle, to show that a behaviour may
// change parameters from inside the exit call. The counter belongs to the test.
class Exits : public AnimatorStateBehaviour {
 public:
  explicit Exits(int* count) : count_(count) {}
  void OnStateExit(Animator& a) override {
    ++*count_;
    a.SetBool("IsCanIdle", false);
  }

 private:
  int* count_;
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the creature is created in the world it prepares.
    EngineTest::SetUp();
    anim = CreateObject("Creature")->AddComponent<Animator>();
    anim->SetController(CreatureController());
  }
  Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TriggerIsUsedUpByTheTransitionThatTakesIt) {
  EXPECT_EQ(anim->CurrentStateName(), "Idle");
  anim->SetTrigger("Roar");
  host.Step();
  EXPECT_TRUE(anim->IsInState("Roar"));
  EXPECT_FALSE(anim->IsTriggerSet("Roar"));
  host.RunFor(1.0);
  EXPECT_TRUE(anim->IsInState("Roar")) << "the roar lasts 1.5 s";
  // 1.0 s and 0.55 s make 1.55 s, just past the 1.5 s exit time.
  host.RunFor(0.55);
  EXPECT_TRUE(anim->IsInState("Idle"));
  host.Step(5);
  EXPECT_TRUE(anim->IsInState("Idle")) << "the used trigger does not fire again";
}

TEST_F(AnimatorTest, AnyStateTransitionSkipsTheCurrentStateAndTheTriggerWaits) {
  // Play enters Roar without using a trigger. The any-state transition leads to Roar itself and is
  // skipped there, so the trigger set next stays pending.
  anim->Play("Roar");
  anim->SetTrigger("Roar");
  host.Step();
  EXPECT_TRUE(anim->IsInState("Roar"));
  EXPECT_TRUE(anim->IsTriggerSet("Roar")) << "no transition took it yet";
  host.RunFor(1.6);  // back to Idle after the clip, then the waiting trigger roars again
  EXPECT_TRUE(anim->IsInState("Roar"));
  EXPECT_FALSE(anim->IsTriggerSet("Roar"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
  anim->SetTrigger("ReleaseGuest");
  anim->ResetTrigger("ReleaseGuest");
  host.Step();
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnBoolIntAndFloatAllMustHold) {
  anim->SetInteger("animation", 1);
  // Greater is strict, so the threshold value itself must not start the run although the int
  // condition already holds.
  anim->SetFloat("Multiplier", 0.5f);
  host.Step();
  EXPECT_TRUE(anim->IsInState("Idle")) << "0.5 is not above 0.5";
  anim->SetFloat("Multiplier", 0.6f);
  host.Step();
  EXPECT_TRUE(anim->IsInState("Run"));
  anim->SetInteger("animation", 0);
  host.Step();
  EXPECT_TRUE(anim->IsInState("Idle"));

  // Release is entered from Idle by the trigger. With IsCanIdle cleared, the 3 s go past its 2 s
  // exit time without a way out.
  anim->SetTrigger("ReleaseGuest");
  anim->SetBool("IsCanIdle", false);
  host.RunFor(3.0);
  EXPECT_TRUE(anim->IsInState("Release")) << "exit time passed but the bool holds it";
  anim->SetBool("IsCanIdle", true);
  // The exit time is not counted again: once the bool holds, a single step is enough.
  host.Step();
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, StateBehavioursHearTheirStateBeingLeftOnce) {
  int roarExits = 0, idleExits = 0;
  ASSERT_NE(anim->AddStateBehaviour<Exits>("Roar", &roarExits), nullptr);
  anim->AddStateBehaviour<Exits>("Idle", &idleExits);
  // Leaving Idle clears IsCanIdle through the behaviour, but the way back from Roar does not ask
  // for it, so the creature is in Idle again within the 2 s below.
  anim->SetTrigger("Roar");
  host.Step();
  EXPECT_EQ(idleExits, 1);
  EXPECT_FALSE(anim->GetBool("IsCanIdle")) << "the behaviour may set parameters";
  host.RunFor(2.0);
  EXPECT_EQ(roarExits, 1);
  anim->Play("Idle");
  EXPECT_EQ(idleExits, 1) << "playing the current state starts it over without leaving it";
  // Play leaves the old state within the call, so the exit is counted without a step.
  anim->Play("Run");
  EXPECT_EQ(idleExits, 2);
  LogCapture cap;
  EXPECT_EQ(anim->AddStateBehaviour<Exits>("Swim", &roarExits), nullptr);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "no state Swim"), 1);
}

TEST_F(AnimatorTest, ParameterIdsMatchNamesAndMissingParametersWarnOnce) {
  static const int kMultiplier = Animator::StringToHash("Multiplier");
  EXPECT_EQ(kMultiplier, Animator::StringToHash("Multiplier"));
  // Ids depend on upper and lower case, as the names do.
  EXPECT_NE(kMultiplier, Animator::StringToHash("multiplier"));
  anim->SetFloat(kMultiplier, 0.8f);
  EXPECT_FLOAT_EQ(anim->GetFloat("Multiplier"), 0.8f);
  anim->SetTrigger(Animator::StringToHash("Roar"));
  EXPECT_TRUE(anim->IsTriggerSet("Roar"));

  LogCapture cap;
  anim->SetTrigger("Fly");
  anim->SetTrigger("Fly");
  // A call of the wrong type warns and leaves the float at 0.8 instead of converting the value.
  anim->SetBool("Multiplier", true);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "no parameter \"Fly\""), 1);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "bool parameter \"Multiplier\" (it is a float)"), 1);
  EXPECT_FLOAT_EQ(anim->GetFloat("Multiplier"), 0.8f);
  // An unknown state name leaves the current state as it is.
  anim->Play("Fly");
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorTest, BadTransitionsAreDroppedWithAWarning) {
  AnimatorController c;
  c.states = {"A", "B"};
  c.parameters = {{"Go", Type::Trigger, 0}};
  // The first three are dropped: the first leads to the unlisted state C, the second asks for the
  // unlisted parameter Went, and the third has neither a condition nor an exit time. The fourth
  // uses the same states as the second and must survive, so it is the bad condition that counts.
  c.transitions = {{"A", "C", {{"Go", Mode::If, 0}}, std::nullopt},
                   {"A", "B", {{"Went", Mode::If, 0}}, std::nullopt},
                   {"", "B", {}, std::nullopt},
                   {"A", "B", {{"Go", Mode::If, 0}}, std::nullopt}};
  LogCapture cap;
  anim->SetController(c);
  EXPECT_EQ(cap.Count(LogLevel::Warning, "dropped"), 3);
  EXPECT_EQ(anim->controller().transitions.size(), 1u);
  host.Step();
  EXPECT_TRUE(anim->IsInState("A"));
  anim->SetTrigger("Go");
  host.Step();
  EXPECT_TRUE(anim->IsInState("B"));
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsState) {
  // A trigger set while the animator is disabled is kept, and the first step after enabling takes
  // it.
  anim->SetEnabled(false);
  anim->SetTrigger("Roar");
  host.Step(3);
  EXPECT_TRUE(anim->IsInState("Idle"));
  anim->SetEnabled(true);
  host.Step();
  EXPECT_TRUE(anim->IsInState("Roar"));
}

}  // namespace
}  // namespace cretacea::test
