// The up-and-down ride: its cars made from a template and opened one per seat upgrade, released at a
// fixed spacing, stopped one by one at the end of the track, the ride ended by the last opened car with
// the hidden ones stopped at the start; the boost speeds up the cars out; riders walk from their cars to
// the exit one every 0.25 s and no longer ride with the car.
#include <cmath>

#include "TrainCarKit.h"
#include "constructions/ModelLevelData.h"
#include "constructions/SplinePingPongPathGame.h"
#include "constructions/TrainCar.h"
#include "constructions/UpDownGame.h"
#include "platform/resources/Resources.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "ui/CooldownUI.h"
#include "visitors/Seat.h"

namespace cretacea::test {
namespace {

constexpr const char* kCarTemplate = "Test/UpDownCar";

class UpDownRideTest : public TrainCarTest {
 protected:
  UpDownRideTest() : TrainCarTest(kCarTemplate, "UpDownCar") {}

  // The ride's cars on a closed track of `length` under `parent`, away from the visitors' graph.
  static SplinePingPongPathGame* MakeCars(Transform* parent, float length) {
    GameObject* go = CreateObject("Cars", parent);
    go->transform()->SetPosition({0.f, 0.f, 20.f});
    Spline* track = Track(go->transform(), length);
    auto* m = go->AddComponent<SplinePingPongPathGame>();
    m->_splineComputer = Ref<Spline>(track);
    m->trainCarTemplate = kCarTemplate;
    return m;
  }
  static GameInParkData Data(int seats, float duration) {
    GameInParkData data = RideData(ConstructionType::UpDownGame, seats, 12, duration);
    data.LevelUpgradeData.lstPriceUpgradeSeatsData = {{"10", 0}, {"20", 0}, {"30", 0}, {"40", 0}};
    return data;
  }
  // An up-and-down ride with five cars (four seat upgrades in the data) on a track of `length`, `seats`
  // open.
  UpDownGame* Site(int seats, float duration, float length) {
    UpDownGame* a = MakeAttraction<UpDownGame>(Data(seats, duration), 12, [&](UpDownGame* k) {
      cars = MakeCars(k->transform(), length);
      cooldown = CreateObject("Cooldown")->AddComponent<CooldownUI>();
      k->_cooldownUi = Ref<CooldownUI>(cooldown);
    });
    host.Step();
    return a;
  }
  SplineFollower* Car(int i) const { return cars->trainCars[static_cast<size_t>(i)]->_SplineFollower(); }

  struct Ride {
    std::vector<double> release;
    std::vector<double> stop;
    double idle = -1;  // when the attraction was done with the ride
  };
  // One ride with `riders` standing visitors, until all are handed on: each car's release and stop.
  Ride RunRide(UpDownGame* a, int riders, const std::function<void(double)>& during = {}) {
    Ride r;
    r.release.assign(cars->trainCars.size(), -1);
    r.stop.assign(cars->trainCars.size(), -1);
    for (int i = 0; i < riders; ++i) StandAt(a, i);
    a->Play();
    const double start = Time::timeAsDouble();
    bool ended = false;
    for (int frame = 0; frame < 60 * 60 && !ended; ++frame) {
      host.Step();
      const double now = Time::timeAsDouble() - start;
      for (size_t c = 0; c < r.release.size(); ++c) {
        SplineFollower* f = Car(static_cast<int>(c));
        if (f->follow && r.release[c] < 0) r.release[c] = now;
        if (!f->follow && r.release[c] >= 0 && r.stop[c] < 0) r.stop[c] = now;
      }
      if (during) during(now);
      if (r.idle < 0 && !a->IsPlaying()) r.idle = now;
      ended = static_cast<int>(flow->afterRide.size()) >= riders && !a->IsPlaying();
    }
    return r;
  }

  SplinePingPongPathGame* cars = nullptr;
  CooldownUI* cooldown = nullptr;
};

TEST_F(UpDownRideTest, ThreeOpenCarsOfFiveLeaveAtTheSpacingAndTheThirdEndsTheRide) {
  // 42 units in 10 s: 4.2 units a second, so the cars leave 0.6 s apart.
  UpDownGame* ride = Site(12, 10.f, 42.f);
  ASSERT_EQ(cars->trainCars.size(), 5u);
  EXPECT_EQ(cars->activeTrainCars.size(), 3u) << "twelve open seats open three cars";
  EXPECT_FALSE(cars->trainCars[3]->isActivated());
  Ride r = RunRide(ride, 9);
  EXPECT_NEAR(Car(0)->followSpeed, 4.2f, 1e-4f);
  const double seating = 9 * 0.05;
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(r.release[static_cast<size_t>(c)], seating + 0.6 * c, 2 * kFrame) << "every car runs, open or not";
  }
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(r.stop[static_cast<size_t>(c)], seating + 0.6 * c + 10.0, 2 * kFrame);
  EXPECT_NEAR(r.stop[3], r.stop[2], kFrame) << "the hidden cars stop when the last open one arrives";
  EXPECT_NEAR(r.stop[4], r.stop[2], kFrame);
  for (int c = 0; c < 5; ++c) EXPECT_DOUBLE_EQ(Car(c)->GetPercent(), 0.0) << "back at the start of the track";
  EXPECT_EQ(flow->afterRide.size(), 9u);
}

TEST_F(UpDownRideTest, RidersWalkFromTheirCarsToTheExitOneEveryQuarterSecond) {
  UpDownGame* ride = Site(8, 6.f, 24.f);
  Ride r = RunRide(ride, 5);
  EXPECT_NEAR(r.idle - r.stop[1], 5 * 0.25, 2 * kFrame) << "one rider every 0.25 s";
  ASSERT_EQ(flow->afterRide.size(), 5u);
  const Vec3 exit = graph->GetNodePositon(kExitNode);
  for (size_t i = 0; i < flow->afterRide.size(); ++i) {
    const TestFlow::Call& c = flow->afterRide[i];
    EXPECT_LT(Math::Distance(c.position, exit), 0.2f) << "handed on at the exit, after the walk";
    AbstractMovingObject* g = c.guest.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->transform()->parent(), nullptr) << "no longer rides with its car";
    EXPECT_FALSE(QueueGuest::Of(g)->IsInLine());
  }
  EXPECT_FALSE(ride->IsPlaying());
  EXPECT_TRUE(ride->TempListGuest().empty());
}

TEST_F(UpDownRideTest, TheBoostSpeedsUpTheCarsOutButKeepsTheReleaseSpacing) {
  UpDownGame* ride = Site(4, 10.f, 42.f);
  bool switched = false;
  Ride r = RunRide(ride, 1, [&](double now) {
    if (!switched && now >= 0.05 + 1.0) {
      Common::IsBoostSpeedGameInPark.Set(true);
      switched = true;
    }
  });
  EXPECT_NEAR(Car(0)->followSpeed, 8.4f, 1e-4f);
  EXPECT_NEAR(r.release[2] - r.release[1], 0.6, 2 * kFrame) << "the spacing fixed at the start of the release";
  // The open car ran 1 s of 10 before the switch, the other 9 at twice the speed.
  EXPECT_NEAR(r.stop[0] - r.release[0], 1.0 + 4.5, 2 * kFrame);
  EXPECT_TRUE(cooldown->isBoostSpeeded);
}

TEST_F(UpDownRideTest, ASwapInTheMiddleOfARideBringsTheRidersOutAtTheExitOnce) {
  for (int level : {0, 5})
    Resources::Register("Models/UpDown" + std::to_string(level), [](Transform* parent) {
      GameObject* model = CreateObject("UpDownModel", parent);
      MakeCars(model->transform(), 42.f);
      return model;
    });
  auto table = std::make_shared<ModelLevelDataScriptableObject>();
  table->_modelLevelDatas = {{0, "Models/UpDown0"}, {5, "Models/UpDown5"}};
  UpDownGame* ride = MakeAttraction<UpDownGame>(Data(8, 10.f), 12,
                                                [&](UpDownGame* k) { k->modelLevelDataScriptableObject = table; });
  host.Step();
  ride->InitModel();
  host.RunFor(1.8);
  ASSERT_NE(ride->splinePingPongPathGame(), nullptr);
  std::vector<TestGuest*> riders = {StandAt(ride, 0), StandAt(ride, 1)};
  ride->Play();
  host.RunFor(2.0);
  ride->LoadModelLevel(5);
  EXPECT_EQ(riders[0]->transform()->position(), AbstractPlayableConstruction::FarPosition);
  host.RunFor(3.0);
  ASSERT_EQ(flow->afterRide.size(), 2u) << "the retired cars ended the ride";
  for (const TestFlow::Call& c : flow->afterRide)
    EXPECT_EQ(c.position, graph->GetNodePositon(kExitNode)) << "out at the exit at once, no walk";
  host.RunFor(15.0);
  EXPECT_EQ(flow->afterRide.size(), 2u) << "and only once";
  EXPECT_FALSE(ride->IsPlaying());
  for (int level : {0, 5}) Resources::Unregister("Models/UpDown" + std::to_string(level));
}

}  // namespace
}  // namespace cretacea::test
