// The car tops that open around the take-down and close when the driver is back, the relay of the
// take-down message, and the body squash that stops while a car stands parked.
#include "visitors/GuestManagerKit.h"

#include "visitors/BatmanCarShed.h"
#include "visitors/CarEventHelper.h"
#include "visitors/CarShed.h"

namespace cretacea::test {
namespace {

// Drives car attachments through the message bus and watches what they do to a transform or an
// event counter. Two cars are spawned so that a message can carry either one as payload: the tops
// and the squash must react to their own car alone, while the relay reacts to both. Tops are added
// as children of a car and checked by yaw after enough game time for the turn to finish; the
// squash is checked by the car's own y scale.
class CarShedTest : public GuestFlowTest {
 protected:
  void SetUp() override {
    GuestFlowTest::SetUp();
    MakeStore();
    MakeGraphs();
    MakePools(0, 2);
    a = SpawnCar();
    b = SpawnCar();
  }
  template <class T>
  T* Top(Car* car) {
    T* t = CreateObject("Top", car->transform())->AddComponent<T>();
    // One frame passes here, so callers get a top that has been through its first step before any
    // message is sent.
    host.Step();
    return t;
  }
  static float Yaw(Transform* t) { return t->localEulerAngles().y; }

  Car* a = nullptr;
  Car* b = nullptr;
};

TEST_F(CarShedTest, ATopOpensForItsOwnCarsMessageOnlyAndClosesAgain) {
  struct Case {
    bool batman;
    const char* message;
    float open;
  };
  for (Case c : {Case{false, "MessageAfterTakeDownGuestFromCar", 313.f},
                 Case{true, "MessageBeforeTakeDownGuestFromCar", 300.f}}) {
    SCOPED_TRACE(c.message);
    CarAnimationBase* top = c.batman ? static_cast<CarAnimationBase*>(Top<BatmanCarShed>(a))
                                     : static_cast<CarAnimationBase*>(Top<CarShed>(a));
    // The other car's message goes first, followed by the same 1.2 seconds an opening gets, so a
    // top that wrongly answered would show its turn.
    MessageBus::Current().Send(c.message, Car::Payload(b));
    host.RunFor(1.2);
    EXPECT_NEAR(Yaw(top->transform()), 0.f, 0.01f);
    MessageBus::Current().Send(c.message, Car::Payload(a));
    host.RunFor(1.2);
    EXPECT_NEAR(Yaw(top->transform()), c.open, 0.05f);
    top->PlayBackAnimation();
    host.RunFor(1.2);
    EXPECT_NEAR(std::fmod(Yaw(top->transform()) + 360.f, 360.f), 0.f, 0.05f);
    Destroy(top->gameObject());
    host.Step();
  }
}

TEST_F(CarShedTest, ATopCalledWithNoMessageOpensAtOnceAndRaisesItsEvents) {
  CarShed* shed = Top<CarShed>(a);
  int down = 0, again = 0;
  shed->OnGuestDownFromCar.push_back([&] { ++down; });
  shed->OnCarStartGoAgian.push_back([&] { ++again; });
  shed->DoAnimation(nullptr);
  // No frame has run since the call, so the event has to be raised inside DoAnimation, before the
  // turn itself.
  EXPECT_EQ(down, 1);
  host.RunFor(1.1);
  EXPECT_NEAR(Yaw(shed->transform()), 313.f, 0.05f);
  shed->PlayBackAnimation();
  EXPECT_EQ(again, 1);
}

TEST_F(CarShedTest, TheRelayRaisesItsEventForEveryCarsTakeDown) {
  auto* relay = a->gameObject()->AddComponent<CarEventHelper>();
  int raised = 0;
  relay->OnBeforeTakeDownGuestFromCar.push_back([&] { ++raised; });
  host.Step();
  MessageBus::Current().Send("MessageBeforeTakeDownGuestFromCar", Car::Payload(a));
  MessageBus::Current().Send("MessageBeforeTakeDownGuestFromCar", Car::Payload(b));
  EXPECT_EQ(raised, 2);
}

TEST_F(CarShedTest, TheSquashPausesWhenParkedAndResumesWhenThisCarHasBackedOut) {
  CarShakeAnimation* shakeA = a->ShakeAnimation();
  CarShakeAnimation* shakeB = b->ShakeAnimation();
  host.RunFor(0.2);
  // Shows that the squash is under way before the pause; otherwise the held scale below would
  // prove nothing.
  EXPECT_GT(a->transform()->localScale().y, 1.f);
  shakeA->PauseShakeAnim();
  // Both cars are paused so that the message for the first one can show that the second stays
  // paused.
  shakeB->PauseShakeAnim();
  const float held = a->transform()->localScale().y;
  host.RunFor(0.3);
  // Pausing keeps the scale reached in mid squash and does not put it back to 1.
  EXPECT_FLOAT_EQ(a->transform()->localScale().y, held);
  MessageBus::Current().Send("CarStopBackwardEvent", Car::Payload(a));
  EXPECT_TRUE(shakeA->shakeTween().IsPlaying());
  EXPECT_FALSE(shakeB->shakeTween().IsPlaying());
  host.RunFor(1.0);
  // After resuming, the scale stays between 1 and 1.05, with 1e-4 for rounding, so the pause must
  // not shift the range of the squash.
  EXPECT_LE(a->transform()->localScale().y, 1.05f + 1e-4f);
  EXPECT_GE(a->transform()->localScale().y, 1.f - 1e-4f);
}

}  // namespace
}  // namespace cretacea::test
