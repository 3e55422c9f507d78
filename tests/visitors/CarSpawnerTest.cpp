// The stream of cars: the first one before the first frame, then one per interval of game time, none
// while the waiting line is full, the tutorial runs or the time stands still.
#include "visitors/GuestManagerKit.h"

#include "constructions/CarParkContent.h"
#include "visitors/CarSpawner.h"

namespace cretacea::test {
namespace {

class CarSpawnerTest : public GuestFlowTest {
 protected:
  // A park of cars only: `spaces` parking places, a waiting line of two, and the spawner.
  void Park(int spaces, int perMinute = 10) {
    MakeStore(0, 4, 2, spaces);
    store->carParkContent->lstCarEntranceDataUpgrade = {perMinute};
    MakeGraphs();
    MakePools(0, 2);
    MakeCarPark();
    BuildScope build;
    GameObject* go = CreateObject("CarSpawner");
    GameObject* point = CreateObject("SpawnPoint");
    point->transform()->SetPosition(carPath->GetNodePositon(kSpawn));
    spawner = go->AddComponent<CarSpawner>();
    spawner->carPosSpawn = Ref<Transform>(point->transform());
  }
  // Cars taken from the pool so far: each one taken raises its object's visit count.
  static int Taken() {
    int n = 0;
    for (CarSpeedController* c : World::Current().FindObjectsOfType<CarSpeedController>(true))
      n += static_cast<int>(c->gameObject()->visitSerial());
    return n;
  }
  // Runs frame by frame, noting when each car comes.
  void Run(double seconds) {
    host.RunUntil(
        [&] {
          while (static_cast<int>(spawned.size()) < Taken()) spawned.push_back(Time::timeAsDouble());
          return false;
        },
        seconds);
    while (static_cast<int>(spawned.size()) < Taken()) spawned.push_back(Time::timeAsDouble());
  }

  CarSpawner* spawner = nullptr;
  std::vector<double> spawned;
};

TEST_F(CarSpawnerTest, OneCarBeforeTheFirstFrameThenOneEveryInterval) {
  Park(8);
  EXPECT_FLOAT_EQ(spawner->delaySpawnCar, 6.f);
  Run(0);  // before the first frame
  EXPECT_TRUE(spawned.empty());
  host.Step();  // the start step spawns before the frame's updates
  Run(0);
  ASSERT_EQ(spawned.size(), 1u);
  Run(18.5);
  ASSERT_EQ(spawned.size(), 4u);
  for (size_t i = 1; i < spawned.size(); ++i) EXPECT_NEAR(spawned[i] - spawned[i - 1], 6.0, kFrame);
}

TEST_F(CarSpawnerTest, ANewIntervalAppliesFromTheNextWaitOn) {
  Park(8);
  host.Step();
  Run(0);
  Run(2.0);
  MessageBus::Current().Send("TimeSpawnCarChange", 3.0f);
  EXPECT_FLOAT_EQ(spawner->delaySpawnCar, 3.f);
  Run(10.5);
  ASSERT_GE(spawned.size(), 4u);
  EXPECT_NEAR(spawned[1] - spawned[0], 6.0, kFrame);  // the wait under way keeps its length
  EXPECT_NEAR(spawned[2] - spawned[1], 3.0, kFrame);
  EXPECT_NEAR(spawned[3] - spawned[2], 3.0, kFrame);
}

TEST_F(CarSpawnerTest, AnUnusableIntervalIsRefusedAndLogged) {
  Park(8);
  host.Step();
  Run(0);
  LogCapture cap;
  for (std::any bad : {std::any(0.f), std::any(-2.f), std::any(std::numeric_limits<float>::infinity()),
                       std::any(std::string("3")), std::any()})
    MessageBus::Current().Send("TimeSpawnCarChange", bad);
  EXPECT_FLOAT_EQ(spawner->delaySpawnCar, 6.f);
  EXPECT_EQ(cap.Count(LogLevel::Error, "TimeSpawnCarChange"), 5);
}

TEST_F(CarSpawnerTest, NoCarWhileTheTimeStandsStill) {
  Park(8);
  host.Step();
  Run(0);
  Time::SetTimeScale(0.f);
  Run(20.0);
  EXPECT_EQ(spawned.size(), 1u);
  Time::SetTimeScale(1.f);
  Run(6.1);
  EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(CarSpawnerTest, AFullWaitingLineSkipsTheIntervalAndTheNextOneSpawnsOnceThereIsRoom) {
  Park(0);  // nowhere to park: the cars stay in the waiting line
  host.Step();
  Run(0);
  Run(12.5);  // cars at 0 and 6 fill the line; the one due at 12 does not come
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(carPark->slotWaitingCarLine()->currentAvailableSlot.Value(), 0);
  carPark->IncreaseBasementSpace();  // the head car drives into the basement, a place comes free
  Run(6.0);
  ASSERT_EQ(spawned.size(), 3u);
  EXPECT_NEAR(spawned[2] - spawned[0], 18.0, kFrame);
}

TEST_F(CarSpawnerTest, NoCarBeforeTheTutorialIsDoneAndCarsComeOnceItHandsOver) {
  prefs.SetInt("IsTutoriaShowed", 0);
  Park(8);
  host.Step();
  Run(0);
  Run(12.5);
  EXPECT_TRUE(spawned.empty());
  spawner->DisableTutorial();
  Run(6.0);
  EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(CarSpawnerTest, TheLoopEndsWithTheSpawner) {
  Park(8);
  host.Step();
  Run(0);
  Destroy(spawner->gameObject());
  Run(13.0);
  EXPECT_EQ(spawned.size(), 1u);
}

}  // namespace
}  // namespace cretacea::test
