// The park a returning player opens: how many cars and visitors, where they stand, and that they go
// home like any others.
#include "visitors/GuestManagerKit.h"

#include "visitors/InitGuestAndCar.h"

namespace cretacea::test {
namespace {

TEST(InitGuestAndCarArithmetic, CarsAndVisitorsPerCarFollowThePlacesBought) {
  struct Case {
    int places, percentage, cars, perCar;
  };
  for (Case c : {Case{24, 20, 4, 1}, Case{10, 20, 2, 1}, Case{4, 20, 0, 0}, Case{5, 20, 1, 1}, Case{30, 20, 4, 2},
                 Case{50, 20, 4, 3}, Case{60, 20, 4, 4}, Case{0, 20, 0, 0}, Case{4, 100, 4, 1}}) {
    SCOPED_TRACE(testing::Message() << c.places << " places at " << c.percentage << " %");
    EXPECT_EQ(InitGuestAndCar::CarCount(c.places, c.percentage), c.cars);
    EXPECT_EQ(InitGuestAndCar::GuestsPerCar(c.places, c.percentage), c.perCar);
  }
}

class InitGuestAndCarTest : public GuestFlowTest {
 protected:
  // The car park with `spaces` places bought (four ground places exist), the flow and the fill.
  void Park(int spaces, int percentage = 20, int attractions = 0) {
    MakeStore(attractions, 4, 2, spaces);
    MakeGraphs(attractions);
    MakePools(4, 4);
    MakeFlow();
    MakeEntrance();
    MakeCarPark();
    MakeAttractions(attractions);
    BuildScope build;
    fill = CreateObject("InitGuestAndCar")->AddComponent<InitGuestAndCar>();
    fill->percentage = percentage;
    fill->_slotIdRandomNode.slotDataList = {kStroll[0], kStroll[1]};
  }
  std::vector<Car*> ParkedCars() const {
    std::vector<Car*> out;
    for (const auto& s : carPark->ParkLine()->slots)
      if (Car* c = s->movingObject.As<Car>().Get()) out.push_back(c);
    return out;
  }
  std::vector<Guest*> Visitors() const {
    std::vector<Guest*> out;
    for (Guest* g : World::Current().FindObjectsOfType<Guest>(true))
      if (pools->IsSpawned(g->gameObject())) out.push_back(g);
    return out;
  }

  InitGuestAndCar* fill = nullptr;
};

TEST_F(InitGuestAndCarTest, ASecondAfterStartTheCarsStandParkedAndASecondLaterTheirDriversWalk) {
  Park(10);
  MessageLog log;
  log.Listen("CarIn");
  host.Step();
  const double t0 = Time::timeAsDouble();
  host.RunUntil([&] { return log.Count("CarIn") == 2; }, 3);
  ASSERT_EQ(log.Count("CarIn"), 2);
  EXPECT_NEAR(log.Times("CarIn")[0] - t0, 1.0, kFrame);
  std::vector<Car*> cars = ParkedCars();
  ASSERT_EQ(cars.size(), 2u);
  for (Car* c : cars) {
    EXPECT_FALSE(c->ShakeAnimation()->shakeTween().IsPlaying());
    EXPECT_TRUE(c->SeatingController()->GetListGuest().empty());
  }
  for (const auto& s : carPark->ParkLine()->slots)
    if (s->movingObject) {
      EXPECT_TRUE(s->isReserved);
      EXPECT_TRUE(s->isObjectInNode);
      Car* c = s->movingObject.As<Car>().Get();
      EXPECT_LT(Math::Distance(c->transform()->position(), carPath->GetNodePositon(s->nodeId)), 1e-4f);
      EXPECT_LT(Math::Angle(c->transform()->rotation(), carPath->nodes.Find(s->nodeId)->Quaternion), 0.01f);
    }
  EXPECT_TRUE(Visitors().empty());

  host.RunUntil([&] { return !Visitors().empty(); }, 2);
  EXPECT_NEAR(Time::timeAsDouble() - t0, 2.0, 2 * kFrame);
  std::vector<Guest*> visitors = Visitors();
  ASSERT_EQ(visitors.size(), 2u);
  for (Guest* g : visitors) {
    EXPECT_TRUE(g->Info().IsDriver);
    EXPECT_FALSE(g->Info().IsFromBasement);
    ASSERT_TRUE(g->Info().CarSlot);
    EXPECT_NE(g->Info().CarSlot->movingObject.Get(), nullptr);
  }
  EXPECT_NE(visitors[0]->Info().CarSlot, visitors[1]->Info().CarSlot);
}

TEST_F(InitGuestAndCarTest, OnlyPlacesFreeAtThatMomentTakeACar) {
  // Places already taken when the fill runs, and the cars it then places (10 places bought: 2 cars).
  struct Case {
    int taken, cars;
  };
  for (Case c : {Case{0, 2}, Case{2, 2}, Case{3, 1}, Case{4, 0}}) {
    SCOPED_TRACE(testing::Message() << c.taken << " places taken");
    TearDown();
    SetUp();
    Park(10);
    host.Step();
    std::vector<std::shared_ptr<CarSlot>> taken;
    for (int i = 0; i < c.taken; ++i) {
      auto& s = carPark->ParkLine()->slots[static_cast<size_t>(i)];
      s->isReserved = true;
      taken.push_back(s);
    }
    host.RunFor(1.1);
    int placed = 0;
    for (const auto& s : carPark->ParkLine()->slots) placed += s->movingObject ? 1 : 0;
    EXPECT_EQ(placed, c.cars);
    for (const auto& s : taken) EXPECT_FALSE(s->movingObject);
    EXPECT_EQ(pools->SpawnedCount("Car"), c.cars);
  }
}

TEST_F(InitGuestAndCarTest, NothingIsPlacedForFewPlacesOrBeforeTheTutorialIsDone) {
  for (bool tutorialDone : {true, false}) {
    TearDown();
    SetUp();
    if (!tutorialDone) prefs.SetInt("IsTutoriaShowed", 0);
    Park(tutorialDone ? 4 : 10);
    MessageLog log;
    log.Listen("CarIn");
    host.Step();
    host.RunFor(3.0);
    EXPECT_EQ(log.Count("CarIn"), 0);
    EXPECT_EQ(pools->SpawnedCount("Car"), 0);
    EXPECT_EQ(pools->SpawnedCount("Guest"), 0);
  }
}

TEST_F(InitGuestAndCarTest, ADriverWithNothingToRideDrivesItsCarAwayAtOnce) {
  Park(10);
  MessageLog log;
  for (const char* name : {"CarOut", "CarStartBackwardEvent", "CarStopBackwardEvent"}) log.Listen(name);
  host.Step();
  ASSERT_TRUE(host.RunUntil([&] { return log.Count("CarStopBackwardEvent") == 2; }, 20));
  EXPECT_EQ(log.Count("CarOut"), 2);
  ASSERT_TRUE(host.RunUntil([&] { return pools->SpawnedCount("Car") == 0 && Visitors().empty(); }, 20));
  for (const auto& s : carPark->ParkLine()->slots) EXPECT_TRUE(CarParkController::CheckConditionOfCarSlot(*s));
  EXPECT_EQ(reactions->Count("happy"), 2);
}

}  // namespace
}  // namespace cretacea::test
