// The balloon flight: as many balloons as the riders fill take off one second apart, each flies one lap
// with its riders pinned to its seats and lands at the end of the path, the last landing ends the ride;
// the speed boost speeds up the balloons in the air; seat upgrades add balloons; no path, no riders.
#include <cmath>

#include "ConstructionKit.h"
#include "constructions/AnimFlyDinoController.h"
#include "constructions/Balloon.h"
#include "constructions/SubBalloon.h"
#include "constructions/SubBalloonActivateObject.h"
#include "constructions/WheelCar.h"
#include "platform/animator/Animator.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "ui/CooldownUI.h"
#include "visitors/Seat.h"

namespace cretacea::test {
namespace {

constexpr float kPathLength = 24.f;

class BalloonRideTest : public ConstructionTest {
 protected:
  // A balloon flight with `balloons` balloons of four seats on a closed path of kPathLength (none when
  // `withPath` is false), each with its dinosaur, opened by `seats`.
  Balloon* Site(int seats, float duration, int balloons = 3, bool withPath = true) {
    GameInParkData data = RideData(ConstructionType::BALLOON, seats, 12, duration);
    Balloon* a = MakeAttraction<Balloon>(data, 12, [&](Balloon* k) {
      GameObject* go = CreateObject("Flight", k->transform());
      flight = go->AddComponent<SubBalloon>();
      if (withPath) {
        auto* path = CreateObject("Path", go->transform())->AddComponent<Spline>();
        std::vector<Vec3> pts;
        const float r = kPathLength / (2.f * 3.14159265f);
        for (int i = 0; i < 48; ++i) {
          const float t = 2.f * 3.14159265f * float(i) / 48.f;
          pts.push_back({r * std::cos(t), 3.f * (1.f - std::cos(t)), r * std::sin(t)});
        }
        path->SetPoints(pts);
        path->SetClosed(true);
        // The circle's polyline is a little short of its round length: scale to the exact length.
        path->transform()->SetLocalScale(Vec3(kPathLength / static_cast<float>(path->Length())));
      }
      for (int b = 0; b < balloons; ++b) {
        GameObject* balloon = CreateObject("Balloon" + std::to_string(b), go->transform());
        for (int s = 0; s < 4; ++s) {
          GameObject* seat = CreateObject("Seat" + std::to_string(s), balloon->transform());
          seat->transform()->SetLocalPosition({0.3f * float(s), 0.2f, 0.f});
          seat->AddComponent<Seat>();
        }
        flight->_splineFollowers.emplace_back(balloon->AddComponent<SplineFollower>());
        flight->wheelCars.emplace_back(balloon->AddComponent<WheelCar>());
        GameObject* dino = CreateObject("Dino" + std::to_string(b), go->transform());
        dino->AddComponent<Animator>();
        dino->AddComponent<AnimFlyDinoController>();
        dino->SetActive(false);
        flight->dinos.emplace_back(dino);
        balloon->AddComponent<SubBalloonActivateObject>()->referenceObject = Ref<GameObject>(dino);
        balloon->SetActive(false);
      }
      cooldown = CreateObject("Cooldown")->AddComponent<CooldownUI>();
      k->_cooldownUi = Ref<CooldownUI>(cooldown);
    });
    host.RunFor(1.1);  // seats a frame after start, balloons counted one second after start
    return a;
  }
  SplineFollower* Follower(int i) const { return flight->_splineFollowers[static_cast<size_t>(i)].Get(); }

  // Starts a ride with `riders` standing visitors and records each balloon's take-off and landing.
  struct Flight {
    std::vector<double> takeOff, landing;
    double end = -1;
  };
  Flight Fly(Balloon* a, int riders, const std::function<void(double)>& during = {}) {
    Flight f;
    f.takeOff.assign(flight->_splineFollowers.size(), -1);
    f.landing.assign(flight->_splineFollowers.size(), -1);
    for (int i = 0; i < riders; ++i) StandAt(a, i);
    a->Play();
    const double start = Time::timeAsDouble();
    for (int frame = 0; frame < 60 * 120 && flow->afterRide.empty(); ++frame) {
      host.Step();
      const double now = Time::timeAsDouble() - start;
      for (size_t b = 0; b < f.takeOff.size(); ++b) {
        SplineFollower* s = flight->_splineFollowers[b].Get();
        if (s->follow && f.takeOff[b] < 0) f.takeOff[b] = now;
        if (!s->follow && f.takeOff[b] >= 0 && f.landing[b] < 0) f.landing[b] = now;
      }
      if (during) during(now);
    }
    if (!flow->afterRide.empty()) f.end = flow->afterRide.front().time - start;
    return f;
  }

  SubBalloon* flight = nullptr;
  CooldownUI* cooldown = nullptr;
};

TEST_F(BalloonRideTest, FiveRidersFlyTwoBalloonsOneSecondApartPinnedToTheirSeatsAndTheSecondLandingEndsTheRide) {
  Balloon* balloon = Site(8, 12.f);
  ASSERT_EQ(flight->currentFollowers().size(), 2u) << "eight open seats fly two balloons";
  EXPECT_TRUE(flight->dinos[0]->activeSelf()) << "an open balloon shows its dinosaur";
  EXPECT_FALSE(flight->dinos[2]->activeSelf());
  EXPECT_EQ(flight->dinos[0]->transform()->parent(), Follower(0)->transform()) << "the dinosaur flies with it";

  float worstPin = 0.f;
  Flight f = Fly(balloon, 5, [&](double) {
    if (!flight->_isPlaying || !Follower(0)->follow) return;  // in the air, all seated
    for (size_t i = 0; i < balloon->TempListGuest().size(); ++i)
      if (AbstractMovingObject* g = balloon->TempListGuest()[i].Get())
        worstPin = std::max(worstPin, Math::Distance(g->transform()->position(),
                                                     flight->_seats[i]->transform()->position()));
  });
  const double seating = 5 * 0.05;
  EXPECT_NEAR(f.takeOff[0], seating, 2 * kFrame);
  EXPECT_NEAR(f.takeOff[1] - f.takeOff[0], 1.0, 2 * kFrame) << "the second balloon one second later";
  EXPECT_LT(f.takeOff[2], 0.0) << "no rider, no flight";
  EXPECT_NEAR(f.landing[0] - f.takeOff[0], 12.0, 2 * kFrame) << "one lap over the ride time";
  EXPECT_NEAR(f.end - f.takeOff[0], 13.0, 2 * kFrame) << "the ride ends when the second lands";
  EXPECT_LT(worstPin, 0.05f) << "riders stay on their seats in the air";
  EXPECT_FLOAT_EQ(cooldown->_duration, 12.f) << "the timer ran over the ride time";
  for (const TestFlow::Call& c : flow->afterRide) {
    if (AbstractMovingObject* g = c.guest.Get()) {
      EXPECT_EQ(g->gameObject()->GetComponent<PositionConstraint>()->sourceCount(), 0) << "unpinned";
    }
  }
  for (int b = 0; b < 2; ++b) EXPECT_FALSE(Follower(b)->follow) << "each balloon rests after its lap";

  // The next flight starts from where the balloons rest and is one lap again.
  host.RunUntil([&] { return !balloon->IsPlaying(); }, 5.0);
  flow->afterRide.clear();
  Flight again = Fly(balloon, 1);
  EXPECT_NEAR(again.end - again.takeOff[0], 12.0, 3 * kFrame);
}

TEST_F(BalloonRideTest, TheBoostSpeedsUpTheBalloonsInTheAir) {
  Balloon* balloon = Site(8, 12.f);
  bool switched = false;
  Flight f = Fly(balloon, 5, [&](double now) {
    if (!switched && now >= 0.25 + 4.0 - 1e-9) {
      Common::IsBoostSpeedGameInPark.Set(true);
      switched = true;
    }
  });
  // Both balloons had flown a third of the way (the second one 3 s of 12) at the switch: the rest of
  // the path at twice the speed.
  EXPECT_NEAR(f.landing[0] - f.takeOff[0], 4.0 + 8.0 / 2, 3 * kFrame);
  EXPECT_NEAR(f.end - f.takeOff[1], 3.0 + 9.0 / 2, 3 * kFrame);
  EXPECT_FLOAT_EQ(Follower(2)->followSpeed, kPathLength / 6.f) << "every balloon takes the new speed";
  EXPECT_TRUE(cooldown->isBoostSpeeded) << "the timer is told of the boost";
}

TEST_F(BalloonRideTest, ASeatUpgradeAddsABalloonAndNoRideHasMoreRidersThanSeats) {
  Balloon* balloon = Site(4, 10.f);
  EXPECT_EQ(flight->currentFollowers().size(), 1u);
  for (int i = 0; i < 6; ++i) StandAt(balloon, i);
  balloon->Play();
  EXPECT_EQ(balloon->TempListGuest().size(), 4u) << "one balloon holds four";
  host.RunUntil([&] { return !balloon->IsPlaying(); }, 30.0);

  balloon->CallbackUpgradeSeating();
  EXPECT_EQ(flight->currentFollowers().size(), 2u) << "the upgrade opens a balloon and counts it";
  EXPECT_TRUE(flight->wheelCars[1]->gameObject()->activeSelf());
  flow->afterRide.clear();
  Flight f = Fly(balloon, 0);  // the two left standing ride now
  EXPECT_GE(f.takeOff[0], 0.0);
  EXPECT_LT(f.takeOff[1], 0.0) << "two riders fill one balloon";
}

TEST_F(BalloonRideTest, WithoutAFlightPathNoRiderIsTaken) {
  LogCapture cap;
  Balloon* balloon = Site(4, 10.f, 1, false);
  EXPECT_EQ(cap.Count(LogLevel::Error, "has no flight path"), 1);
  for (int i = 0; i < 2; ++i) StandAt(balloon, i);
  balloon->Play();
  EXPECT_FALSE(balloon->IsPlaying());
  EXPECT_EQ(Standing(balloon).size(), 2u);
}

}  // namespace
}  // namespace cretacea::test
