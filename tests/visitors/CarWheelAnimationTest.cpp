// Wheels that turn with the car, the other way while it backs out, and an animal that runs or idles
// with the car's speed.
#include "visitors/GuestManagerKit.h"

#include "platform/animator/Animator.h"
#include "visitors/CarWheelAnimation.h"
#include "visitors/Setidle.h"

namespace cretacea::test {
namespace {

// Sets the speed of a car by hand and measures what the attached animation makes of it in a single
// frame. The wheel component sits on the car's body and reads the forward car's speed until a
// start-backward message for that car arrives, then the reversed car's until the matching stop
// message. SetUp switches both movers off, since they would otherwise change the speeds the tests
// set. The last test uses an animator instead and checks which state the speed selects.
class CarWheelAnimationTest : public GuestFlowTest {
 protected:
  void SetUp() override {
    GuestFlowTest::SetUp();
    MakeStore();
    MakeGraphs();
    MakePools(0, 2);
    car = SpawnCar();
    pivots = car->gameObject()->GetComponentInChildren<CarBackWardController>(true);
    reversed = pivots->CarBackwardParent()->gameObject()->GetComponent<Car>();
    Transform* body = pivots->_car.Get();
    wheel = CreateObject("Wheel", body->transform())->transform();
    wheels = body->gameObject()->AddComponent<CarWheelAnimation>();
    wheels->carWheelAnimations.emplace_back(wheel);
    wheels->OnCarGoBackward.push_back([this] { ++backwardEvents; });
    wheels->OnCarGoForward.push_back([this] { ++forwardEvents; });
    // The movers stand still; the test sets their speeds.
    car->SetEnabled(false);
    reversed->SetEnabled(false);
    host.Step();
  }
  // Degrees the wheel turned about its own Y axis in one frame.
  float TurnInOneFrame() {
    const Quat before = wheel->localRotation();
    host.Step();
    // Multiplying by the inverse of the old rotation leaves the turn in the wheel's own frame,
    // whatever angle it had already reached.
    Quat delta = glm::inverse(before) * wheel->localRotation();
    float angle = Math::Angle(Math::Identity(), delta);
    // Angle gives no direction, so the sign comes from y times w, which is the same for a
    // quaternion and its negation. A turn of -150 degrees has y = sin(-75) and w = cos(-75), a
    // negative product. Turns must stay below 180 degrees a frame, which means speeds below 12 at
    // 15 degrees per unit.
    return (delta.y * delta.w >= 0 ? 1.f : -1.f) * angle;
  }

  Car* car = nullptr;
  Car* reversed = nullptr;
  CarBackWardController* pivots = nullptr;
  Transform* wheel = nullptr;
  CarWheelAnimation* wheels = nullptr;
  int backwardEvents = 0, forwardEvents = 0;
};

TEST_F(CarWheelAnimationTest, AWheelTurnsFifteenTimesTheSpeedEachFrameWhateverTheFrameRate) {
  car->realSpeed.Set(10.f);
  EXPECT_NEAR(TurnInOneFrame(), -150.f, 0.01f);
  host.SetFrameSeconds(1.0 / 30.0);
  // The frame is now 1/30 second long, yet the angle is still 10 * 15 = 150, so the turn is
  // counted per frame and not per second.
  EXPECT_NEAR(TurnInOneFrame(), -150.f, 0.01f);
  car->realSpeed.Set(2.f);
  EXPECT_NEAR(TurnInOneFrame(), -30.f, 0.01f);
}

TEST_F(CarWheelAnimationTest, BackingOutTurnsTheWheelsTheOtherWayAtTheReversedCarsSpeed) {
  car->realSpeed.Set(10.f);
  pivots->ChangeToBackwardParent();
  // The payload is the forward car even though the reversed one is about to drive; it is how the
  // wheels recognise their own car.
  MessageBus::Current().Send("CarStartBackwardEvent", Car::Payload(car));
  EXPECT_EQ(backwardEvents, 1);
  reversed->realSpeed.Set(4.f);
  // 4 * 15 = 60 with the sign flipped. The forward car still holds speed 10, so following the
  // wrong one would give 150.
  EXPECT_NEAR(TurnInOneFrame(), 60.f, 0.01f);

  MessageBus::Current().Send("CarStopBackwardEvent", Car::Payload(SpawnCar()));  // another car's
  EXPECT_EQ(forwardEvents, 0);
  EXPECT_NEAR(TurnInOneFrame(), 60.f, 0.01f);

  pivots->ChangeToForwardParent();
  MessageBus::Current().Send("CarStopBackwardEvent", Car::Payload(car));
  EXPECT_EQ(forwardEvents, 1);
  // Were the reversed car still followed, the wheel would turn by 105 degrees; -150 comes from the
  // forward car's speed of 10.
  reversed->realSpeed.Set(7.f);  // no longer followed
  EXPECT_NEAR(TurnInOneFrame(), -150.f, 0.01f);
}

TEST_F(CarWheelAnimationTest, AnotherCarsBackingOutLeavesTheWheelsAlone) {
  car->realSpeed.Set(10.f);
  MessageBus::Current().Send("CarStartBackwardEvent", Car::Payload(SpawnCar()));
  EXPECT_EQ(backwardEvents, 0);
  EXPECT_NEAR(TurnInOneFrame(), -150.f, 0.01f);
}

// The animal's state machine: idle and run, switched by triggers.
AnimatorController AnimalController() {
  AnimatorController c;
  c.states = {"Idle", "Run"};
  c.parameters = {{"Run", AnimatorParameterType::Trigger},
                  {"Idle", AnimatorParameterType::Trigger},
                  {"Multiplier", AnimatorParameterType::Float, 1.f}};
  c.transitions = {{"Idle", "Run", {{"Run", AnimatorConditionMode::If}}, std::nullopt},
                   {"Run", "Idle", {{"Idle", AnimatorConditionMode::If}}, std::nullopt}};
  return c;
}

TEST_F(CarWheelAnimationTest, ARidingAnimalIdlesAtHalfAUnitOfSpeedOrLessAndRunsAbove) {
  GameObject* go = CreateObject("Animal", car->transform());
  Animator* animator = go->AddComponent<Animator>();
  animator->SetController(AnimalController());
  Setidle* animal = go->AddComponent<Setidle>();
  host.Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
  struct Case {
    float speed;
    const char* state;
  };
  // The speeds alternate between the two sides of the limit, so each case needs a change of state.
  // Exactly 0.5 still counts as idle.
  for (Case c : {Case{0.6f, "Run"}, Case{0.5f, "Idle"}, Case{3.f, "Run"}, Case{0.f, "Idle"}}) {
    SCOPED_TRACE(c.speed);
    car->realSpeed.Set(c.speed);
    host.Step();
    EXPECT_TRUE(animator->IsInState(c.state)) << animator->CurrentStateName();
  }
  // The last case left the animal idle, so it has to be running again before it is sent backwards.
  car->realSpeed.Set(2.f);
  host.Step();
  animal->GoBackward();  // the state is "Run", not "run": the run restarts backwards at half speed
  EXPECT_FLOAT_EQ(animator->GetFloat("Multiplier"), -0.5f);
}

}  // namespace
}  // namespace cretacea::test
