// The wheel-car rides: cars opened by the seat level and its upgrades, the cinema's film and the
// ferris wheel's two turns under boost switches, the ground wheel's seat check, and model swaps
// during and after a ride.
#include <cmath>

#include "ConstructionKit.h"
#include "constructions/Cinema.h"
#include "constructions/FerrisWheel.h"
#include "constructions/GroundFerris.h"
#include "constructions/SubCinema.h"
#include "constructions/SubFerrisWheel.h"
#include "constructions/WheelCar.h"
#include "platform/resources/Resources.h"
#include "ui/CooldownUI.h"
#include "visitors/Seat.h"

namespace cretacea::test {
namespace {

// Lays out a mechanism's cars (inactive until opened) with `seatsPerCar` seats each.
template <class M>
M* MakeMechanism(Transform* parent, int cars, int seatsPerCar = 4) {
  // Cars are appended in index order, and the tests rely on that order when they read
  // `wheelCars[2]` or the first seat.
  GameObject* go = CreateObject("Mechanism", parent);
  auto* m = go->AddComponent<M>();
  for (int c = 0; c < cars; ++c) {
    GameObject* car = CreateObject("Car" + std::to_string(c), go->transform());
    // Car c hangs at local height 2 + 2c, so four cars sit at 2, 4, 6 and 8. None is at the
    // parent's origin, where turning a pivot would leave its first seat in place.
    car->transform()->SetLocalPosition({0.f, 2.f + 2.f * c, 0.f});
    m->wheelCars.emplace_back(car->AddComponent<WheelCar>());
    for (int s = 0; s < seatsPerCar; ++s) {
      GameObject* seat = CreateObject("Seat" + std::to_string(s), car->transform());
      seat->transform()->SetLocalPosition({float(s), 0.f, 0.f});
      seat->AddComponent<Seat>();
    }
    // Closed last, once its seats are in place; a test that finds a car active knows that the
    // attraction opened it.
    car->SetActive(false);
  }
  return m;
}

// Builds an attraction with its mechanism and timer, starts rides and reads the end of a ride from
// the flow's list of released riders.
class WheelCarRideTest : public ConstructionTest {
 protected:
  template <class Kind, class M>
  Kind* Site(ConstructionType type, int seats, int queueNodes, float duration, int cars = 4) {
    // The callback hangs the mechanism and the timer on the attraction before the two steps below,
    // because start and the making of the seats need to find them.
    Kind* a = MakeAttraction<Kind>(RideData(type, seats, queueNodes, duration), queueNodes, [&](Kind* k) {
      mechanism = MakeMechanism<M>(k->transform(), cars);
      // Reset here because tests with several cases call `Site` again on the same fixture object,
      // and counts from the case before would otherwise carry over.
      boostLooks = normalLooks = 0;
      cooldown = CreateObject("Cooldown")->AddComponent<CooldownUI>();
      cooldown->OnBoostSpeedEvent.push_back([this] { ++boostLooks; });
      cooldown->OnNormalSpeedEvent.push_back([this] { ++normalLooks; });
      k->_cooldownUi = Ref<CooldownUI>(cooldown);
    });
    host.Step(2);  // start, then the seats one frame later
    return a;
  }
  // Counts the cars' own active flags, so the result does not depend on whether a parent is
  // active.
  int OpenCars() const {
    int n = 0;
    for (const auto& c : mechanism->wheelCars) n += c->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  // Starts a ride with `riders` standing visitors; returns the time the ride itself begins (after the
  // 0.05 s per rider of the seating).
  double StartRide(AbstractPlayableConstruction* a, int riders) {
    for (int i = 0; i < riders; ++i) StandAt(a, i);
    a->Play();
    const double t0 = Time::timeAsDouble();
    // Seating takes 0.05 s per rider, so one rider delays the ride by 0.05 s and ten by 0.5 s. The
    // limit of 2 s would be reached at 40 riders.
    host.RunUntil([&] { return mechanism->_isPlaying; }, 2.0);
    EXPECT_NEAR(Time::timeAsDouble() - t0, 0.05 * riders, kFrame);
    // Times in the tests count from this moment and not from `Play`, which keeps the seating out
    // of the expected ride lengths.
    return Time::timeAsDouble();
  }
  // The time at which the first rider was released, or -1 if nobody has been. A ride that never
  // ended thus fails the comparison instead of reading an empty list.
  double RideEnd() const { return flow->afterRide.empty() ? -1.0 : flow->afterRide.front().time; }

  // A plain pointer to the mechanism built last. After a model swap it refers to the old model, so
  // tests read it before the swap and ask the cinema afterwards.
  AbstractSubPlayableConstructionBase* mechanism = nullptr;
  CooldownUI* cooldown = nullptr;
  // How often the widget took on its boosted and its normal look.
  int boostLooks = 0;
  int normalLooks = 0;
};

TEST_F(WheelCarRideTest, SeatLevelOpensWholeCarsAndUpgradesOpenOneMore) {
  Cinema* cinema = Site<Cinema, SubCinema>(ConstructionType::CINEMA, 8, 8, 20.f);
  int raised = 0;
  // Added after `Site` has run its steps, so cars opened at the start are not counted and the one
  // event must come from the upgrade.
  mechanism->OnUpgradeSeatEvent.push_back([&] { ++raised; });
  // Eight seats at four per car open two cars. The upgrade opens a third whole car, which makes 12
  // seats.
  EXPECT_EQ(OpenCars(), 2);
  EXPECT_EQ(mechanism->_seats.size(), 8u);
  cinema->CallbackUpgradeSeating();
  EXPECT_EQ(OpenCars(), 3);
  EXPECT_TRUE(mechanism->wheelCars[2]->gameObject()->activeSelf());
  EXPECT_EQ(mechanism->_seats.size(), 12u);
  EXPECT_EQ(raised, 1);
}

TEST_F(WheelCarRideTest, NoRideBeforeTheSeatsAreMadeAndNeverMoreRidersThanSeats) {
  // Built without `Site`, whose two steps would already have passed the frame in which the
  // attraction has started but has no seats yet.
  Cinema* cinema = MakeAttraction<Cinema>(RideData(ConstructionType::CINEMA, 6, 8, 20.f), 8,
                                          [&](Cinema* k) { mechanism = MakeMechanism<SubCinema>(k->transform(), 2); });
  host.Step();
  for (int i = 0; i < 6; ++i) StandAt(cinema, i);
  cinema->Play();
  EXPECT_FALSE(cinema->IsPlaying()) << "the seats come one frame after start";
  // A refused `Play` must leave the queue untouched: all six still stand and can ride on the next
  // attempt.
  EXPECT_EQ(Standing(cinema).size(), 6u);
  host.Step();
  cinema->Play();
  EXPECT_TRUE(cinema->IsPlaying());
  // 6 / 4 rounds down to one car, so four visitors ride and two stay behind.
  EXPECT_EQ(cinema->TempListGuest().size(), 4u) << "six open seats make one car of four";
  // Nobody counts as standing right after the start, not even the two left over; they are counted
  // again once they have moved up.
  EXPECT_EQ(Standing(cinema).size(), 0u);
  host.RunFor(3.0);
  EXPECT_EQ(Standing(cinema).size(), 2u) << "the other two wait at the front";
}

TEST_F(WheelCarRideTest, CinemaFilmUnderBoostSwitches) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, bool>> switches;  // (seconds into the film, boost on)
    // Seconds from the start of the film to the release of the first rider.
    double endsAfter;
  };
  // Boost doubles the pace of what is left. Boosted at 8 s, the remaining 12 s take 6, which gives
  // 14. Back to normal at 10 s, the boost has shown 4 s of film in 2 s, so 12 of 20 are seen and 8
  // remain: 18. A boost ended at once costs and gains nothing.
  const Case cases[] = {
      {"no boost", {}, 20.0},
      {"boosted 8 s in", {{8.0, true}}, 14.0},
      {"boosted 8 s in, back to normal 2 s later", {{8.0, true}, {10.0, false}}, 18.0},
      {"back to normal right after a boost", {{5.0, true}, {5.0, false}}, 20.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Cinema* cinema = Site<Cinema, SubCinema>(ConstructionType::CINEMA, 8, 8, 20.f);
    const double start = StartRide(cinema, 1);
    EXPECT_TRUE(cooldown->isCooldowning) << "the timer runs with the film";
    EXPECT_FLOAT_EQ(cooldown->_duration, 20.f);
    for (auto [at, on] : c.switches) {
      // The tiny margin keeps rounding in the summed frame times from delaying a switch by a whole
      // frame. For two switches at the same time the condition already holds when the second one
      // is reached.
      host.RunUntil([&] { return Time::timeAsDouble() - start >= at - 1e-9; }, 30.0);
      Common::IsBoostSpeedGameInPark.Set(on);
    }
    host.RunUntil([&] { return !flow->afterRide.empty(); }, 40.0);
    EXPECT_NEAR(RideEnd() - start, c.endsAfter, 2 * kFrame);
    EXPECT_FALSE(cooldown->isCooldowning) << "the timer hides when the film ends";
    // Each case with switches turns the boost on exactly once, so a second boosted look would mean
    // that the widget was told twice.
    EXPECT_EQ(boostLooks, c.switches.empty() ? 0 : 1) << "the boosted look while the boost runs";
    TearDown();
  }
}

TEST_F(WheelCarRideTest, CinemaRemainingTimeIsNeverNegative) {
  Cinema* cinema = Site<Cinema, SubCinema>(ConstructionType::CINEMA, 8, 8, 20.f);
  // Switched on before the ride starts, so the film is boosted from its first frame.
  Common::IsBoostSpeedGameInPark.Set(true);  // a 10 s film
  const double start = StartRide(cinema, 1);
  host.RunFor(9.0);
  // Compared with a count taken just before the switch, because the widget may have taken its
  // normal look earlier.
  const int normalBefore = normalLooks;
  Common::IsBoostSpeedGameInPark.Set(false);  // 90 % shown: 2 s left at the normal pace
  EXPECT_EQ(normalLooks, normalBefore + 1) << "the timer is back to its normal look";
  EXPECT_NEAR(cooldown->_duration, 2.f, 0.05f) << "the timer's part left is timed for the 20 s film";
  host.RunUntil([&] { return !flow->afterRide.empty(); }, 30.0);
  // Nine boosted seconds show 18 of the film's 20, and the last 2 run at the normal pace: 9 + 2 =
  // 11.
  EXPECT_NEAR(RideEnd() - start, 11.0, 3 * kFrame);
}

// Two turns are 720 degrees in 12 s, so 60 degrees a second, or 120 under boost. A switch must
// change the pace of the degrees still to go without starting the turns afresh.
TEST_F(WheelCarRideTest, WheelTurnsWhatIsLeftOfItsTwoTurnsUnderBoostSwitches) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, bool>> switches;
    std::vector<float> remainingAfterSwitch;  // degrees left right after each switch
    double endsAfter;
  };
  // At 6 s, 360 degrees are left; boosted they take 3 s, which gives 9. In the last case 1.5 s of
  // boost turn 180 of them, and the other 180 take 3 s at the normal pace: 7.5 + 3 = 10.5.
  const Case cases[] = {
      {"no boost", {}, {}, 12.0},
      {"boosted at half its turn", {{6.0, true}}, {360.f}, 9.0},
      {"boosted at half, normal again 1.5 s later", {{6.0, true}, {7.5, false}}, {360.f, 180.f}, 10.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    FerrisWheel* wheel =
        MakeAttraction<FerrisWheel>(RideData(ConstructionType::WHEEL, 8, 8, 12.f), 8, [&](FerrisWheel* k) {
          GameObject* pivot = CreateObject("Pivot", k->transform());
          // The mechanism is a child of the pivot, so the cars and their seats are carried along
          // when the pivot turns.
          auto* m = MakeMechanism<SubFerrisWheel>(pivot->transform(), 4);
          m->wheelPivot = Ref<Transform>(pivot->transform());
          mechanism = m;
        });
    host.Step(2);
    // The cast holds because the callback above has just stored a `SubFerrisWheel` in this
    // pointer.
    auto* m = static_cast<SubFerrisWheel*>(mechanism);
    const double start = StartRide(wheel, 1);
    EXPECT_FLOAT_EQ(m->RemainingDegree(), 720.f);
    for (size_t i = 0; i < c.switches.size(); ++i) {
      host.RunUntil([&] { return Time::timeAsDouble() - start >= c.switches[i].first - 1e-9; }, 30.0);
      Common::IsBoostSpeedGameInPark.Set(c.switches[i].second);
      // One frame turns the wheel by 1 degree, or 2 under boost, so 3 degrees allow for a switch
      // noticed one frame late.
      EXPECT_NEAR(m->RemainingDegree(), c.remainingAfterSwitch[i], 3.f);
    }
    host.RunUntil([&] { return !flow->afterRide.empty(); }, 40.0);
    EXPECT_NEAR(RideEnd() - start, c.endsAfter, 2 * kFrame);
    // The angle alone cannot tell one whole turn from two; together with the 720 degrees at the
    // start and the ride's length it can.
    EXPECT_LT(Math::Angle(m->wheelPivot->localRotation(), Math::Identity()), 0.5f) << "two whole turns in all";
    TearDown();
  }
}

TEST_F(WheelCarRideTest, RidersGoRoundPinnedToTheirSeats) {
  FerrisWheel* wheel =
      MakeAttraction<FerrisWheel>(RideData(ConstructionType::WHEEL, 8, 8, 12.f), 8, [&](FerrisWheel* k) {
        GameObject* pivot = CreateObject("Pivot", k->transform());
        auto* m = MakeMechanism<SubFerrisWheel>(pivot->transform(), 2);
        m->wheelPivot = Ref<Transform>(pivot->transform());
        mechanism = m;
      });
  host.Step(2);
  StartRide(wheel, 1);
  // Taken while the ride is on; the pointer is used again after the release, when the riders' list
  // can no longer be relied on.
  AbstractMovingObject* rider = wheel->TempListGuest()[0].Get();
  host.RunFor(1.5);  // an eighth of the ride: a quarter turn
  Seat* seat = mechanism->_seats[0].Get();
  EXPECT_LT(Math::Distance(rider->transform()->position(), seat->transform()->position()), 0.01f);
  // Seat 0 starts at (0, 2, 0). A quarter turn at radius 2 moves it by about 2.8, so this check
  // keeps the one above from passing on a wheel that stands still.
  EXPECT_GT(Math::Distance(seat->transform()->position(), Vec3(0.f, 2.f, 0.f)), 1.f) << "the seat has moved";
  // 1.5 + 10.6 = 12.1 s, just past the end of the 12 s ride.
  host.RunFor(10.6);
  ASSERT_EQ(flow->afterRide.size(), 1u);
  host.RunFor(1.0);
  // Compared exactly: a rider still pinned to the seat would be drawn away from the exit node.
  EXPECT_EQ(rider->transform()->position(), graph->GetNodePositon(kExitNode)) << "unpinned after the turn";
}

TEST_F(WheelCarRideTest, GroundWheelTakesNoMoreThanItsQueueAndSaysSo) {
  // Twelve seats in three cars face a queue of only ten places, which is the mismatch that the
  // attraction has to report.
  GroundFerris* wheel =
      MakeAttraction<GroundFerris>(RideData(ConstructionType::GROUND_FERRIS, 12, 10, 12.f), 10, [&](GroundFerris* k) {
        GameObject* pivot = CreateObject("Pivot", k->transform());
        auto* m = MakeMechanism<SubFerrisWheel>(pivot->transform(), 3);
        m->wheelPivot = Ref<Transform>(pivot->transform());
        mechanism = m;
      });
  host.Step(2);
  MessageCounter start, stop;
  start.Listen("GroundFerrisStart");
  stop.Listen("GroundFerrisStop");
  // Opened after the setup steps, so the single error counted below is logged by `Play`.
  LogCapture cap;
  for (int i = 0; i < 10; ++i) StandAt(wheel, i);
  wheel->Play();
  EXPECT_EQ(wheel->TempListGuest().size(), 10u);
  EXPECT_EQ(cap.Count(LogLevel::Error, "Max Seat > max queue"), 1);
  EXPECT_EQ(start.count(), 1);
  host.RunUntil([&] { return !wheel->IsPlaying(); }, 20.0);
  EXPECT_EQ(stop.count(), 1);
  // The start message goes out with `Play`, before the riders are seated, so the gap is at least
  // the 12 s ride and longer by the seating.
  EXPECT_GE(stop.times[0], start.times[0] + 12.0);
}

// Runs a cinema whose mechanism comes from a loaded model, so that a change of level replaces the
// mechanism while riders are on it.
class SwapTest : public WheelCarRideTest {
 protected:
  void SetUp() override {
    WheelCarRideTest::SetUp();
    // Each registered model builds its own mechanism with two cars of four, enough for the 8 seats
    // of the cinema below. Both levels build the same layout, so a swap changes the object and not
    // the capacity.
    for (int level : {0, 5}) {
      Resources::Register("Models/Cinema" + std::to_string(level), [](Transform* parent) {
        GameObject* model = CreateObject("CinemaModel", parent);
        MakeMechanism<SubCinema>(model->transform(), 2);
        return model;
      });
    }
  }
  void TearDown() override {
    // The registrations are kept by name outside the fixture, so they are taken back before the
    // base class tears the world down.
    Resources::Unregister("Models/Cinema0");
    Resources::Unregister("Models/Cinema5");
    WheelCarRideTest::TearDown();
  }
  Cinema* CinemaWithModels() {
    auto table = std::make_shared<ModelLevelDataScriptableObject>();
    // Each entry pairs a level with a model path; the paths must match the names registered in
    // `SetUp`, or no model can be built.
    table->_modelLevelDatas = {{0, "Models/Cinema0"}, {5, "Models/Cinema5"}};
    Cinema* c = MakeAttraction<Cinema>(RideData(ConstructionType::CINEMA, 8, 8, 20.f), 8,
                                       [&](Cinema* k) { k->modelLevelDataScriptableObject = table; });
    host.Step();
    c->InitModel();
    // The mechanism is asked for only after this wait, since it comes with the model and not with
    // the cinema.
    host.RunFor(1.8);
    mechanism = c->subCinema();
    return c;
  }
};

TEST_F(SwapTest, ASwapInTheMiddleOfARideReleasesTheRidersOnce) {
  Cinema* cinema = CinemaWithModels();
  ASSERT_NE(mechanism, nullptr);
  std::vector<TestGuest*> riders = {StandAt(cinema, 0), StandAt(cinema, 1)};
  cinema->Play();
  // Two riders are seated after 0.1 s, so the swap falls early in the 20 s film.
  host.RunFor(2.0);
  ASSERT_TRUE(mechanism->_isPlaying);
  cinema->LoadModelLevel(5);
  // Checked without a step in between: the riders must be moved away within the call, before the
  // old model goes.
  EXPECT_EQ(riders[0]->transform()->position(), AbstractPlayableConstruction::FarPosition)
      << "riders of a retired model wait unseen";
  host.RunFor(2.5);
  ASSERT_EQ(flow->afterRide.size(), 2u) << "the old mechanism ended the ride as it went";
  // Longer than the whole 20 s film, so an end still scheduled by the old mechanism would come due
  // here and release the riders again.
  host.RunFor(25.0);
  EXPECT_EQ(flow->afterRide.size(), 2u) << "and only once";
  EXPECT_FALSE(cinema->IsPlaying());
  EXPECT_NE(cinema->subCinema(), nullptr) << "the new model's cinema";
}

TEST_F(SwapTest, ASwapDuringTheReleaseLeavesTheReleasedRidersAlone) {
  Cinema* cinema = CinemaWithModels();
  std::vector<TestGuest*> riders = {StandAt(cinema, 0), StandAt(cinema, 1), StandAt(cinema, 2)};
  cinema->Play();
  host.RunUntil([&] { return !flow->afterRide.empty(); }, 30.0);  // the film ended, the release began
  // The first rider is already released at this point, so the swap meets a release that has begun.
  // Ending the ride again would put riders on the list twice.
  cinema->LoadModelLevel(5);
  host.RunFor(3.0);
  EXPECT_EQ(flow->afterRide.size(), 3u) << "no second release";
  // Each rider stands at the exit, so the swap has not pulled anyone back to the place where
  // riders of a retired model wait.
  for (TestGuest* g : riders) EXPECT_EQ(g->transform()->position(), graph->GetNodePositon(kExitNode));
}

}  // namespace
}  // namespace cretacea::test
