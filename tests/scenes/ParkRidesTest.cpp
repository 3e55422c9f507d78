// The first island's rides as they run in the park: the wheels' riders go round on their seats, the
// balloons carry theirs, and each track ride lasts what its data says, with and without the speed
// boost, on its first ride ever and on every later one.
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/AbstractSubPlayableConstructionBase.h"
#include "constructions/SplineGameShowPeople.h"
#include "constructions/SubBalloon.h"
#include "constructions/SubFerrisWheel.h"
#include "constructions/TrainCar.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/spline/SplineFollower.h"
#include "platform/time/Time.h"
#include "scenes/BackupAttractions.h"
#include "visitors/Seat.h"
#include "visitors/paths/AbstractMovingObject.h"
#include "visitors/paths/Graphway.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace cretacea::test {
namespace {

class ParkRidesTest : public ParkTest {
 protected:
  ParkRidesTest() : ParkTest(17) {}

  void Buy(std::initializer_list<ConstructionType> types) {
    for (ConstructionType t : types) prefs.SetInt(ConstString::IsGameBuiled + ToString(t), 1);
  }
  static AbstractPlayableConstruction* Attraction(ConstructionType type) {
    for (auto* a : World::Current().FindObjectsOfType<AbstractPlayableConstruction>(true))
      if (a->constructionType == type) return a;
    return nullptr;
  }
};

// Riders of the wheel-car rides stay on their seats while the wheel turns or the balloon flies.
TEST_F(ParkRidesTest, WheelAndBalloonRidersStayOnTheirSeatsWhileTheRideMoves) {
  Buy({ConstructionType::WHEEL, ConstructionType::GROUND_FERRIS, ConstructionType::BALLOON});
  LogCapture cap;
  OpenGame();
  host.RunFor(3.5);
  const ConstructionType kinds[] = {ConstructionType::WHEEL, ConstructionType::GROUND_FERRIS, ConstructionType::BALLOON};
  std::map<ConstructionType, float> worst;
  std::map<ConstructionType, float> farthestFromStart;  // how far a rider got from where it was seated
  std::map<ConstructionType, std::vector<Vec3>> seatedAt;
  auto done = [&] {
    for (ConstructionType t : kinds)
      if (farthestFromStart[t] < 3.f) return false;
    return true;
  };
  for (long frame = 0; frame < 400L * 60 && !done(); ++frame) {
    host.Step();
    for (ConstructionType t : kinds) {
      AbstractPlayableConstruction* a = Attraction(t);
      ASSERT_NE(a, nullptr);
      auto* m = a->currentModel() ? a->currentModel()->GetComponentInChildren<AbstractSubPlayableConstructionBase>() : nullptr;
      if (!m || !m->_isPlaying) {
        seatedAt[t].clear();
        continue;
      }
      const auto& riders = m->_tempGuestList;
      if (seatedAt[t].empty())
        for (const auto& r : riders) seatedAt[t].push_back(r ? r->transform()->position() : Vec3(0.f));
      for (size_t i = 0; i < riders.size() && i < m->_seats.size(); ++i) {
        AbstractMovingObject* g = riders[i].Get();
        Seat* seat = m->_seats[i].Get();
        if (!g || !seat) continue;
        worst[t] = std::max(worst[t], Math::Distance(g->transform()->position(), seat->transform()->position()));
        farthestFromStart[t] = std::max(farthestFromStart[t], Math::Distance(g->transform()->position(), seatedAt[t][i]));
      }
    }
  }
  for (ConstructionType t : kinds) {
    SCOPED_TRACE(ToString(t));
    EXPECT_GE(farthestFromStart[t], 3.f) << "riders went round with the ride";
    EXPECT_LT(worst[t], 0.05f) << "and never left their seats";
  }
  EXPECT_EQ(cap.Errors(), 0);
}

TEST_F(ParkRidesTest, UpAndDownRidersWalkFromTheirCarsToTheSectionsExit) {
  Buy({ConstructionType::UpDownGame});
  LogCapture cap;
  OpenGame();
  host.RunFor(3.5);
  AbstractPlayableConstruction* ride = Attraction(ConstructionType::UpDownGame);
  ASSERT_NE(ride, nullptr);
  ASSERT_NE(ride->NodeData().outNode, nullptr);
  const int exitNode = ride->NodeData().outNode->number;
  ASSERT_TRUE(host.RunUntil([&] { return ride->IsPlaying() && ride->GetNumberOfGuestInLine() > 0; }, 300.0));
  const std::vector<Ref<AbstractMovingObject>> riders = ride->TempListGuest();
  std::map<size_t, bool> atExit;
  std::map<size_t, float> walked;  // how far each rider went from where its car let it out
  std::map<size_t, Vec3> gotOff;
  std::map<size_t, bool> seated;
  bool released = false;
  for (long frame = 0; frame < 120L * 60 && atExit.size() < riders.size(); ++frame) {
    host.Step();
    released = released || !ride->IsPlaying();
    for (size_t i = 0; i < riders.size(); ++i) {
      AbstractMovingObject* g = riders[i].Get();
      if (!g) continue;
      if (g->transform()->parent()) {  // on its car
        seated[i] = true;
        continue;
      }
      if (!seated[i]) continue;  // not seated yet
      if (!gotOff.count(i)) gotOff[i] = g->transform()->position();
      walked[i] = std::max(walked[i], Math::Distance(g->transform()->position(), gotOff[i]));
      Graphway* graph = g->_graphway.Get();
      if (graph && Math::Distance(g->transform()->position(), graph->GetNodePositon(exitNode)) < 0.5f) atExit[i] = true;
    }
  }
  EXPECT_TRUE(released);
  EXPECT_EQ(seated.size(), riders.size()) << "every rider rode in a car";
  EXPECT_EQ(atExit.size(), riders.size()) << "every rider reached the section's exit";
  for (const auto& [i, d] : walked) EXPECT_GT(d, 2.f) << "on foot from its car, rider " << i;
  EXPECT_EQ(cap.Errors(), 0);
}

// A track ride's time from the moment its cars start to the moment they stand again.
struct TrackRide {
  ConstructionType type;
  double seconds;
  float data;  // the ride time its data gives for the ride (boost included)
  bool boosted;
};

// Watches the track rides' lead cars every frame and reports each ride that ran under one boost state.
class TrackWatch {
 public:
  void Step() {
    for (auto* a : World::Current().FindObjectsOfType<AbstractPlayableConstruction>()) {
      GameObject* model = a->currentModel() ? a->currentModel() : a->gameObject();
      auto* train = model->GetComponentInChildren<SplineGameShowPeople>();
      if (!train || train->trainCars.empty() || !train->trainCars.front()) continue;
      SplineFollower* lead = train->trainCars.front()->_SplineFollower();
      Run& run = runs_[a->constructionType];
      const bool boost = Common::IsBoostSpeedGameInPark.Value();
      if (lead->follow && run.start < 0) {
        // The cars moved in this frame already.
        run = {Time::timeAsDouble() - Time::deltaTime(), a->GetTimeOfPlay(), boost, true};
      } else if (lead->follow && boost != run.boosted) {
        run.clean = false;
      } else if (!lead->follow && run.start >= 0) {
        if (run.clean) rides.push_back({a->constructionType, Time::timeAsDouble() - run.start, run.data, run.boosted});
        run.start = -1;
      }
    }
  }
  int Count(ConstructionType type, bool boosted) const {
    int n = 0;
    for (const TrackRide& r : rides) n += r.type == type && r.boosted == boosted ? 1 : 0;
    return n;
  }
  std::vector<TrackRide> rides;

 private:
  struct Run {
    double start = -1;
    float data = 0;
    bool boosted = false;
    bool clean = true;
  };
  std::map<ConstructionType, Run> runs_;
};

TEST_F(ParkRidesTest, EveryTrackRideLastsItsDataDurationWithAndWithoutTheBoost) {
  const ConstructionType tracks[] = {ConstructionType::ROLLER_COASTER, ConstructionType::RIVER_GAME,
                                     ConstructionType::HILL_TRACK, ConstructionType::WATER_DINO};
  Buy({ConstructionType::RIVER_GAME, ConstructionType::HILL_TRACK, ConstructionType::WATER_DINO});
  // A returning player: every train runs its two-lap rides (the first ride ever is measured below).
  prefs.SetInt(ConstString::FirstTimePlayRoller, 1);
  LogCapture cap;
  OpenGame();
  TrackWatch watch;
  for (bool boosted : {false, true}) {
    Common::IsBoostSpeedGameInPark.Set(boosted);
    auto done = [&] {
      for (ConstructionType t : tracks)
        if (watch.Count(t, boosted) == 0) return false;
      return true;
    };
    for (long frame = 0; frame < 400L * 60 && !done(); ++frame) {
      host.Step();
      watch.Step();
    }
    for (ConstructionType t : tracks) EXPECT_GT(watch.Count(t, boosted), 0) << ToString(t) << (boosted ? " boosted" : "");
  }
  for (const TrackRide& r : watch.rides) {
    SCOPED_TRACE(ToString(r.type) + (r.boosted ? " boosted" : ""));
    EXPECT_NEAR(r.seconds, r.data, 0.02 * r.data);
  }
  EXPECT_EQ(cap.Errors(), 0);
}

TEST_F(ParkRidesTest, TheFirstTrackRideEverLastsItsDataDuration) {
  OpenGame();
  TrackWatch watch;
  for (long frame = 0; frame < 200L * 60 && watch.rides.empty(); ++frame) {
    host.Step();
    watch.Step();
  }
  ASSERT_FALSE(watch.rides.empty());
  EXPECT_EQ(watch.rides.front().type, ConstructionType::ROLLER_COASTER);
  EXPECT_NEAR(watch.rides.front().seconds, 25.0, 0.02 * 25.0);
}

}  // namespace
}  // namespace cretacea::test
