// The track rides' trains: cars made along the track and opened by the seat level, the first ride ever
// (one lap) against every later ride (two laps at twice the speed), the water dinosaur's single laps,
// boosts in the middle of a ride, the start and stop messages of the roller coaster, and speeds that
// round to nothing.
#include <cmath>

#include "TrainCarKit.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/DinoWheelAnim.h"
#include "constructions/HillTrack.h"
#include "constructions/Locomobile.h"
#include "constructions/RollerCoaster.h"
#include "constructions/SplineGameShowPeople.h"
#include "constructions/SubWaterDino.h"
#include "constructions/TrainCar.h"
#include "constructions/WaterDino.h"
#include "constructions/WaterDinoAnimControl.h"
#include "platform/animator/Animator.h"
#include "platform/resources/Resources.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/TweenGroup.h"
#include "visitors/Seat.h"

namespace cretacea::test {
namespace {

// The key the fixture's SetUp registers the car template under. AddTrain hands the same string to
// each train, so the two have to stay equal for a train to get its cars.
constexpr const char* kCarTemplate = "Test/TrainCar";

// Site builds an attraction and leaves its train in `train`; Lead and RunRide read that member, so
// call Site, or assign `train` yourself, before using either.
class TrainRideTest : public TrainCarTest {
 protected:
  TrainRideTest() : TrainCarTest(kCarTemplate, "TrainCar") {}

  // A track attraction of kind K with a train of kind T on a track of the given length.
  template <class K, class T = SplineGameShowPeople>
  K* Site(ConstructionType type, float trackLength, int seats = 12, float duration = 12.f,
          std::vector<GameInParkData> more = {}) {
    // The callback adds the train while the attraction is being made, and `train` is set there
    // because Site returns only the attraction. The tests read the cars right after Site, so the
    // frame stepped below belongs to the setup.
    K* a = MakeAttraction<K>(
        RideData(type, seats, 12, duration), 12, [&](K* k) { train = AddTrain<T>(k, trackLength); }, std::move(more));
    host.Step();
    return a;
  }
  // Leaves `train` alone: a caller that wants Lead and RunRide to work on the new train must
  // assign the result. The track and the template have to be set before the next frame is stepped.
  template <class T = SplineGameShowPeople>
  T* AddTrain(AbstractPlayableConstruction* a, float trackLength) {
    GameObject* go = CreateObject("Train", a->transform());
    go->transform()->SetPosition({0.f, 0.f, 20.f});
    auto* t = go->AddComponent<T>();
    t->_splineComputer = Ref<Spline>(Track(go->transform(), trackLength));
    t->trainCarTemplate = kCarTemplate;
    return t;
  }
  // Needs a train that already has cars, since front() of an empty list is undefined.
  SplineFollower* Lead() const { return train->trainCars.front()->_SplineFollower(); }
  // Runs one ride with `riders` standing visitors; answers the seconds from the start of the cars to
  // the release, and the passes of the end that the lead car made.
  struct Ride {
    // Stays at -1 when no visitor was released within the time limit, so a ride that hangs fails
    // the duration checks.
    double seconds = -1;
    int passes = 0;
    float speed = 0;
  };
  // Rides can follow one another on the same attraction: the release list is emptied first, or the
  // wait for a release would end at once on the previous ride's visitors. With `riders` at 0
  // nobody is handed on, and `seconds` would stay -1.
  Ride RunRide(AbstractPlayableConstruction* a, int riders = 1) {
    flow->afterRide.clear();
    for (int i = 0; i < riders; ++i) StandAt(a, i);
    Ride r;
    uint64_t id = Lead()->AddEndReached([&] { ++r.passes; });
    a->Play();
    // Play does not move the cars in the same instant, so the clock starts only when the lead car
    // begins to follow the track.
    host.RunUntil([&] { return Lead()->follow; }, 2.0);
    const double start = Time::timeAsDouble() - 1.0 / 60.0;  // the cars moved in this frame already
    r.speed = Lead()->followSpeed;
    host.RunUntil([&] { return !flow->afterRide.empty(); }, 60.0);
    r.seconds = flow->afterRide.empty() ? -1 : flow->afterRide.front().time - start;
    // The callback holds a reference to the local `r`, so it has to go before this function
    // returns; a later ride would otherwise write to a dead object.
    Lead()->RemoveEndReached(id);
    // The release comes before the attraction is done with the ride. Waiting here lets the caller
    // start the next one straight away.
    host.RunUntil([&] { return !a->IsPlaying(); }, 5.0);
    return r;
  }

  SplineGameShowPeople* train = nullptr;
};

TEST_F(TrainRideTest, CarsAlongTheTrackAndSeatsByLevel) {
  // The track measures 50.3 but counts as 50; the speeds in these tests derive from the rounded
  // length, the travel times from the real one.
  RollerCoaster* coaster = Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 50.3f);
  ASSERT_EQ(train->trainCars.size(), 4u) << "three seat upgrades: four cars";
  EXPECT_FLOAT_EQ(train->_lengthOfPath, 50.f);
  for (size_t k = 0; k < 4; ++k) {
    SplineFollower* f = train->trainCars[k]->_SplineFollower();
    // The cars stand 5% of the loop apart, counted back from its end: 1.0, 0.95, 0.9 and 0.85.
    EXPECT_NEAR(f->GetPercent(), 1.0 - 0.05 * k, 1e-6);
    EXPECT_FALSE(f->follow);
    EXPECT_EQ(f->wrapMode, SplineWrapMode::Loop);
    EXPECT_EQ(f->followMode, SplineFollowMode::Uniform);
  }
  auto open = [&] {
    int n = 0;
    for (const auto& c : train->trainCars) n += c->isActivated() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(open(), 3) << "twelve open seats open three cars";
  EXPECT_EQ(train->Seats.size(), 12u);
  EXPECT_FALSE(train->trainCars[3]->seatMesh->activeSelf());
  // One upgrade adds a car's worth of seats, 12 + 4 = 16, which is just enough to open the fourth
  // car.
  coaster->CallbackUpgradeSeating();
  EXPECT_EQ(open(), 4);
  EXPECT_TRUE(train->trainCars[3]->seatMesh->activeSelf());
  EXPECT_EQ(train->Seats.size(), 16u);
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(prefs.GetInt("FirstTimePlayRoller", -1), 0) << "stored at the first train";
}

// The two exact halves go to the even neighbour, 50.5 down to 50 and 51.5 up to 52. By the same
// rule 0.5 counts as 0, which leaves a very short track with no length at all.
TEST(TrackLengthTest, TheLengthCountsAsAWholeNumberHalvesToEven) {
  struct Case {
    double length;
    float counted;
  };
  for (Case c : {Case{50.5, 50.f}, Case{51.5, 52.f}, Case{50.49, 50.f}, Case{50.51, 51.f}, Case{0.5, 0.f}})
    EXPECT_FLOAT_EQ(SplineGameShowPeople::RoundLengthOfPath(c.length), c.counted) << c.length;
}

TEST_F(TrainRideTest, FirstRideEverIsOneLapLaterRidesTwoLapsAtDoubleSpeed) {
  RollerCoaster* coaster = Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 50.3f);
  const double length = train->track()->Length();

  Ride first = RunRide(coaster);
  EXPECT_FLOAT_EQ(first.speed, 4.17f) << "50 / 12 to two decimals";
  EXPECT_EQ(first.passes, 1);
  // The real length over the rounded speed: 50.3 / 4.17 is about 12.06 s, slightly more than the
  // 12 s asked for.
  EXPECT_NEAR(first.seconds, length / 4.17, 2 * kFrame);
  EXPECT_EQ(prefs.GetInt("FirstTimePlayRoller"), 1);
  EXPECT_FALSE(Lead()->follow) << "the train stands";
  EXPECT_NEAR(train->trainCars[2]->_SplineFollower()->GetPercent(), 0.9, 1e-6) << "in its start position";

  // Two more rides show that the change happens once and then holds. Each covers 2 * 50.3 units at
  // 8, about 12.6 s.
  for (int ride = 0; ride < 2; ++ride) {
    SCOPED_TRACE(ride);
    Ride later = RunRide(coaster);
    EXPECT_FLOAT_EQ(later.speed, 8.f) << "100 / 12 rounded";
    EXPECT_EQ(later.passes, 2);
    EXPECT_NEAR(later.seconds, 2 * length / 8.0, 2 * kFrame);
  }
}

TEST_F(TrainRideTest, WaterDinosaurRidesOneLapEveryTime) {
  Site<WaterDino, SubWaterDino>(ConstructionType::WATER_DINO, 50.3f);
  auto* dino = static_cast<SubWaterDino*>(train);
  // With this flag at 1 the roller coaster would run two laps. Setting it before the first ride
  // shows that the water dinosaur's lap count does not depend on it.
  prefs.SetInt("FirstTimePlayRoller", 1);
  WaterDino* a = static_cast<WaterDino*>(World::Current().FindObjectOfType<WaterDino>());
  for (int ride = 0; ride < 2; ++ride) {
    Ride r = RunRide(a);
    // 50 / 12 is 4.17, here rounded to a whole 4 even on a single lap. The multiplier below is a
    // fifth of that speed, 0.8.
    EXPECT_FLOAT_EQ(r.speed, 4.f);
    EXPECT_EQ(r.passes, 1);
    EXPECT_FLOAT_EQ(dino->_multiplier.Value(), 0.8f);
  }
}

TEST_F(TrainRideTest, TheDinosaurSwimsAtTheTrainsPace) {
  Animator* animator = nullptr;
  Site<WaterDino, SubWaterDino>(ConstructionType::WATER_DINO, 50.3f);
  {
    BuildScope build;
    GameObject* dino = CreateObject("Dino");
    dino->AddComponent<WaterDinoAnimControl>();
    animator = CreateObject("Body", dino->transform())->AddComponent<Animator>();
    AnimatorController ctl;
    ctl.states = {"Swim"};
    // The parameter starts at 1, so the 1.6 expected below can only have been written by the
    // animation control.
    ctl.parameters = {{"Multiplier", AnimatorParameterType::Float, 1.f}};
    animator->SetController(ctl);
  }
  // Gives the new control a frame to start before the boost changes. No ride is running: the boost
  // alone has to reach the animator, as 8 / 5 = 1.6.
  host.Step();
  Common::IsBoostSpeedGameInPark.Set(true);  // 6 s rides: 50 / 6 rounds to 8
  EXPECT_FLOAT_EQ(animator->GetFloat("Multiplier"), 1.6f);
}

// The passes are made by hand, by jumping the lead car to the end of the track with the second
// argument true, so the test does not depend on frame timing.
TEST_F(TrainRideTest, ASceneryLeadCarStartsOverAtEverySecondPass) {
  SplineFollower* lead = nullptr;
  SplineFollower* follower = nullptr;
  {
    BuildScope build;
    Spline* track = Track(nullptr, 10.f);
    GameObject* go = CreateObject("Locomobile");
    lead = go->AddComponent<SplineFollower>();
    lead->SetSpline(track);
    lead->wrapMode = SplineWrapMode::Loop;
    auto* loco = go->AddComponent<Locomobile>();
    loco->_speed = 5.f;
    GameObject* carGo = CreateObject("Car");
    follower = carGo->AddComponent<SplineFollower>();
    follower->SetSpline(track);
    loco->_abstractTrain.emplace_back(carGo->AddComponent<TrainCar>());
  }
  host.Step();
  EXPECT_FALSE(lead->follow);
  EXPECT_EQ(lead->followMode, SplineFollowMode::Uniform);
  EXPECT_FLOAT_EQ(lead->followSpeed, 5.f);
  // The follower is set moving by hand so that its stop at the second pass can be seen; after the
  // first pass it must still be moving.
  follower->follow = true;
  follower->followSpeed = 1.f;
  lead->SetPercent(0.99);
  lead->SetPercent(1.0, true);  // first pass: counted only
  EXPECT_TRUE(follower->follow);
  lead->SetPercent(0.5);
  lead->SetPercent(1.0, true);  // second pass: everything starts over
  EXPECT_DOUBLE_EQ(lead->GetPercent(), 0.0);
  EXPECT_FALSE(follower->follow);
}

TEST_F(TrainRideTest, ABoostMidRideChangesTheSpeedNotTheLaps) {
  RollerCoaster* coaster = Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 50.3f);
  // Marks the first ride as already done, so this one starts as two laps at speed 8.
  prefs.SetInt("FirstTimePlayRoller", 1);
  const double length = train->track()->Length();
  StandAt(coaster, 0);
  int passes = 0;
  Lead()->AddEndReached([&] { ++passes; });
  coaster->Play();
  host.RunUntil([&] { return Lead()->follow; }, 2.0);
  const double start = Time::timeAsDouble() - 1.0 / 60.0;
  host.RunFor(3.0);
  Common::IsBoostSpeedGameInPark.Set(true);
  EXPECT_FLOAT_EQ(Lead()->followSpeed, 17.f) << "100 / 6 rounded";
  EXPECT_FLOAT_EQ(train->trainCars[3]->_SplineFollower()->followSpeed, 17.f) << "every car";
  host.RunUntil([&] { return !flow->afterRide.empty(); }, 30.0);
  EXPECT_EQ(passes, 2);
  const double moved = Time::timeAsDouble() - start;
  // The first 3 s at 8 cover 24 of the 100.6 units; the remaining 76.6 at 17 take about 4.5 s, so
  // the whole ride lasts about 7.5 s.
  EXPECT_NEAR(moved, 3.0 + (2 * length - 3.0 * 8.0) / 17.0, 3 * kFrame);
}

// Both trains read the same stored first-ride flag. They start together at 4.17, since 25 / 6 and
// 50 / 12 are equal, but the short track is finished after about 6 s, with the other train only
// halfway round its first lap.
TEST_F(TrainRideTest, AnotherTrainsFirstRideEndingFirstAddsALapAtTheFirstRideSpeed) {
  GameInParkData hill = RideData(ConstructionType::HILL_TRACK, 12, 12, 12.f);
  RollerCoaster* coaster = Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 25.f, 12, 6.f, {hill});
  // Kept because `train` is reassigned to the second train below.
  SplineGameShowPeople* fast = train;
  HillTrack* hillTrack = nullptr;
  {
    BuildScope build;
    hillTrack = CreateObject("Hill")->AddComponent<HillTrack>();
    hillTrack->sectionEnum = SectionEnum::Section1;
    train = AddTrain(hillTrack, 50.f);
  }
  host.Step();
  SplineGameShowPeople* slow = train;
  int slowPasses = 0;
  slow->trainCars.front()->_SplineFollower()->AddEndReached([&] { ++slowPasses; });
  bool fastDone = false, slowDone = false;
  TestGuest* a = MakeGuest();
  TestGuest* b = MakeGuest();
  // The trains are started directly instead of through Play, so each gets its own guest, duration
  // and completion callback.
  fast->StartMove([&] { fastDone = true; }, {Ref<AbstractMovingObject>(a)}, 6.f, {});
  slow->StartMove([&] { slowDone = true; }, {Ref<AbstractMovingObject>(b)}, 12.f, {});
  (void)coaster;
  (void)hillTrack;
  host.RunUntil([&] { return fastDone; }, 10.0);
  EXPECT_FALSE(slowDone);
  EXPECT_EQ(prefs.GetInt("FirstTimePlayRoller"), 1);
  const float firstRideSpeed = slow->trainCars.front()->_SplineFollower()->followSpeed;
  // The flag has changed under the running train, yet its speed has not. Two laps of 50 at 4.17
  // take about 24 s, which the 40 s limit below has to cover.
  EXPECT_FLOAT_EQ(firstRideSpeed, 4.17f);
  host.RunUntil([&] { return slowDone; }, 40.0);
  EXPECT_EQ(slowPasses, 2) << "its first pass now counts as the first of two laps";
}

TEST_F(TrainRideTest, RidersRideWithTheCarAndStandFreeAfterwards) {
  RollerCoaster* coaster = Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 50.3f);
  host.RunFor(1.0);  // the open cars' seats have popped in
  TestGuest* g = StandAt(coaster, 0);
  coaster->Play();
  host.RunFor(1.0);
  Seat* seat = train->Seats[0].Get();
  // Being a child of the seat is what carries the visitor along with the car; the distance check
  // shows it also sits at the seat's position and not at an offset.
  EXPECT_EQ(g->transform()->parent(), seat->transform());
  EXPECT_LT(Math::Distance(g->transform()->position(), seat->transform()->position()), 1e-3f);
  host.RunUntil([&] { return !flow->afterRide.empty(); }, 30.0);
  EXPECT_EQ(g->transform()->parent(), nullptr);
}

TEST_F(TrainRideTest, RollerCoasterAnnouncesItsRideAndTheAnimalRunsInBetween) {
  RollerCoaster* coaster = Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 50.3f);
  Animator* animator = nullptr;
  TweenGroup* tweens = nullptr;
  {
    BuildScope build;
    GameObject* dino = CreateObject("Dino");
    auto* anim = dino->AddComponent<DinoWheelAnim>();
    anim->eventStartReceived = "RollerCoasterStart";
    anim->eventStopReceived = "RollerCoasterStop";
    // No bubbles here: this test watches only the animator and the tweens.
    anim->percentageDinoBubble = 0.f;
    animator = dino->AddComponent<Animator>();
    AnimatorController ctl;
    ctl.states = {"Idle", "Run"};
    ctl.parameters = {{"Run", AnimatorParameterType::Trigger, 0.f}, {"Idle", AnimatorParameterType::Trigger, 0.f}};
    // Each state is left only through the other state's trigger, so the current state shows which
    // message the animal acted on last.
    ctl.transitions = {{"Idle", "Run", {{"Run", AnimatorConditionMode::If, 0.f}}, std::nullopt},
                       {"Run", "Idle", {{"Idle", AnimatorConditionMode::If, 0.f}}, std::nullopt}};
    animator->SetController(ctl);
    anim->dinoAnimator = Ref<Animator>(animator);
    tweens = dino->AddComponent<TweenGroup>();
    TweenEntry sway;
    sway.kind = TweenEntryKind::LocalRotate;
    sway.end = {0.f, 360.f, 0.f};
    // Endless, so the tween cannot finish by itself and IsPlaying reflects the start and stop
    // messages alone.
    sway.loops = -1;
    tweens->entries.push_back(sway);
  }
  MessageCounter start, stop;
  start.Listen("RollerCoasterStart");
  stop.Listen("RollerCoasterStop");
  host.Step(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(tweens->IsPlaying());

  RunRide(coaster);  // the first ride ever: one lap of about 12 s
  ASSERT_EQ(start.count(), 1);
  ASSERT_EQ(stop.count(), 1);
  EXPECT_NEAR(stop.times[0], flow->afterRide.front().time, 1e-9) << "as the release begins";
  EXPECT_GT(stop.times[0] - start.times[0], 12.0) << "50.3 units at 4.17";
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(tweens->IsPlaying());

  // This second ride is started but not finished: a few frames are enough for the start message,
  // and the animal is checked while the ride is still on.
  StandAt(coaster, 0);
  coaster->Play();
  host.Step(5);
  EXPECT_EQ(start.count(), 2);
  EXPECT_EQ(animator->CurrentStateName(), "Run") << "and stays running";
  EXPECT_TRUE(tweens->IsPlaying());
}

TEST_F(TrainRideTest, TheAnimalsBubbleByItsChance) {
  // 0 and 100 are the two chances with a certain outcome, so the counts need no tolerance.
  for (float chance : {0.f, 100.f}) {
    SCOPED_TRACE(chance);
    SetUp();
    int bubbles = 0;
    ConstructionHooks::activeDinoBubble = [&](Transform*) { ++bubbles; };
    {
      BuildScope build;
      GameObject* dino = CreateObject("Dino");
      auto* anim = dino->AddComponent<DinoWheelAnim>();
      anim->eventStartReceived = "Go";
      anim->eventStopReceived = "Halt";
      anim->percentageDinoBubble = chance;
      anim->dinoBubblePos = Ref<Transform>(CreateObject("BubblePos", dino->transform())->transform());
    }
    host.Step();
    for (int i = 0; i < 5; ++i) {
      MessageBus::Current().Send("Go");
      MessageBus::Current().Send("Halt");
    }
    // Five stops and the one at start make 6; the five "Go" messages add none.
    EXPECT_EQ(bubbles, chance > 0.f ? 6 : 0) << "once at start and at every stop";
    TearDown();
  }
}

TEST_F(TrainRideTest, ASpeedThatRoundsToNothingStillMoves) {
  // A one-unit track and a five-minute ride: 1 / 300 rounds to 0.00, 2 / 300 to 0.
  for (int firstRide : {0, 1}) {
    SCOPED_TRACE(firstRide);
    SetUp();
    Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 1.2f, 12, 300.f);
    // Set after Site, because making the first train stores a 0 under this key; the speed is then
    // worked out again by hand to take up the new value.
    prefs.SetInt("FirstTimePlayRoller", firstRide);
    train->CaculateSpeed();
    EXPECT_GT(train->_speed, 0.f);
    // When rounding leaves 0, the unrounded quotient is used: 1 / 300 is about 0.0033 for one lap
    // and 2 / 300 about 0.0067 for two. A speed of 0 would never bring the train to the end of its
    // ride.
    EXPECT_NEAR(train->_speed, (firstRide ? 2.f : 1.f) / 300.f, 1e-6f);
    TearDown();
  }
}

TEST_F(TrainRideTest, ATrainWithoutAUsableTrackTakesNoRiders) {
  // Has to exist before Site, since the error is logged while the train is being set up.
  LogCapture cap;
  // 0.3 rounds to a length of 0, so no speed can be derived from it. Play then leaves the
  // attraction idle and the visitor in line.
  RollerCoaster* coaster = Site<RollerCoaster>(ConstructionType::ROLLER_COASTER, 0.3f);
  EXPECT_EQ(cap.Count(LogLevel::Error, "usable length"), 1);
  StandAt(coaster, 0);
  coaster->Play();
  EXPECT_FALSE(coaster->IsPlaying());
  EXPECT_EQ(Standing(coaster).size(), 1u) << "the visitor keeps its place";
}

}  // namespace
}  // namespace cretacea::test
