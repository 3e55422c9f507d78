// Who sits where in a car, and how a car hangs under its pivots while it backs out.
#include "visitors/GuestManagerKit.h"

namespace cretacea::test {
namespace {

// Puts guests into a spawned car through its seating controller and reads the outcome from
// transform parents: a seated guest hangs under a seat point, a released one has no parent. SetUp
// fetches the car and its controller once, after the store, graphs and pools it is spawned from.
// The last two tests leave seating aside: one swaps the car's body between a forward and a
// backward pivot and back, the other removes the road that a new car looks for.
class CarSeatingControllerTest : public GuestFlowTest {
 protected:
  void SetUp() override {
    GuestFlowTest::SetUp();
    MakeStore();
    MakeGraphs();
    MakePools(4, 1);
    car = SpawnCar();
    seats = car->SeatingController();
  }
  std::vector<Ref<Guest>> Guests(int n) {
    std::vector<Ref<Guest>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(SpawnGuest());
    return out;
  }

  Car* car = nullptr;
  CarSeatingController* seats = nullptr;
};

TEST_F(CarSeatingControllerTest, TwoOrFewerSitOnTheTwoSeatPointsThreeOnTheThreeSeatPoints) {
  struct Case {
    int visitors;
    bool threeSeats;
  };
  for (Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.visitors);
    std::vector<Ref<Guest>> guests = Guests(c.visitors);
    seats->PushGuestOnCar(guests);
    const auto& points = c.threeSeats ? seats->seatWithThreePerson : seats->seatWithTwoPerson;
    for (int i = 0; i < c.visitors; ++i) {
      Guest* g = guests[static_cast<size_t>(i)].Get();
      EXPECT_EQ(g->transform()->parent(), points[static_cast<size_t>(i)]->transform());
      EXPECT_LT(Math::Distance(g->transform()->position(), points[static_cast<size_t>(i)]->transform()->position()),
                1e-5f);
    }
    EXPECT_EQ(seats->GetListGuest(), guests);
    // Detach before the pools take the guests back. The next case compares the whole guest list
    // with its own group, so a leftover from this one would fail it.
    seats->ReleaseGuest();
    for (auto& g : guests) EXPECT_EQ(g->transform()->parent(), nullptr);
    for (auto& g : guests) pools->Despawn(g->gameObject());
  }
}

TEST_F(CarSeatingControllerTest, FourVisitorsSeatNobodyAndTheLeavingDriverSitsAlone) {
  std::vector<Ref<Guest>> four = Guests(4);
  seats->PushGuestOnCar(four);
  for (auto& g : four) EXPECT_EQ(g->transform()->parent(), nullptr);
  // Emptying the list here lets the size check below count the driver alone.
  seats->ClearList();
  EXPECT_TRUE(seats->GetListGuest().empty());

  Guest* driver = four[0].Get();
  seats->PushGuestOnCarWhenGoAway(driver);
  // A lone driver gets the first point of the three-seat set, although one guest seated by
  // PushGuestOnCar would get a two-seat point.
  EXPECT_EQ(driver->transform()->parent(), seats->seatWithThreePerson[0]->transform());
  ASSERT_EQ(seats->GetListGuest().size(), 1u);
  EXPECT_EQ(seats->GetListGuest()[0].Get(), driver);
}

TEST_F(CarSeatingControllerTest, ReleasedVisitorsStayWhereTheyAreAndTheCallbackRunsAfter) {
  std::vector<Ref<Guest>> guests = Guests(2);
  seats->PushGuestOnCar(guests);
  const Vec3 where = guests[1]->transform()->position();
  bool detached = false;
  // The parent is read inside the callback, so the flag turns true only if the callback runs and
  // the guest is already detached by then.
  seats->ReleaseGuest([&] { detached = guests[1]->transform()->parent() == nullptr; });
  EXPECT_TRUE(detached);
  EXPECT_LT(Math::Distance(guests[1]->transform()->position(), where), 1e-5f);
}

TEST_F(CarSeatingControllerTest, BackingOutHangsTheCarUnderTheBackwardPivotAndBackAgain) {
  auto* pivots = car->gameObject()->GetComponentInChildren<CarBackWardController>(true);
  ASSERT_NE(pivots, nullptr);
  Transform* forward = pivots->CarForwardParent();
  Transform* backward = pivots->CarBackwardParent();
  Transform* body = pivots->_car.Get();
  const Vec3 bodyAt = body->position();

  pivots->ChangeToBackwardParent();
  EXPECT_EQ(backward->parent(), nullptr);
  EXPECT_EQ(forward->parent(), backward);
  EXPECT_EQ(body->parent(), backward);
  EXPECT_EQ(pivots->transform()->parent(), backward);
  // An upward search from the body now meets the Car on the backward pivot, so code that looks for
  // its car this way gets the reversed one until the pivots change back.
  EXPECT_EQ(body->gameObject()->GetComponentInParent<Car>(), backward->gameObject()->GetComponent<Car>());
  EXPECT_LT(Math::Distance(body->position(), bodyAt), 1e-5f);

  // Only the pivot is moved. The body hangs under it and must come along, which is why the final
  // check expects the old position shifted by -1 in z.
  backward->SetPosition(backward->position() + Vec3(0, 0, -1));  // the reversed mover drives
  pivots->ChangeToForwardParent();
  EXPECT_EQ(forward->parent(), nullptr);
  EXPECT_EQ(backward->parent(), forward);
  EXPECT_EQ(body->parent(), forward);
  EXPECT_EQ(pivots->transform()->parent(), forward);
  EXPECT_EQ(body->gameObject()->GetComponentInParent<Car>(), car);
  EXPECT_LT(Math::Distance(body->position(), bodyAt + Vec3(0, 0, -1)), 1e-5f);
}

TEST_F(CarSeatingControllerTest, ACarFindsTheCarRoadAndWithoutOneSaysSo) {
  EXPECT_EQ(car->_graphway.Get(), carPath.Get());
  Destroy(carPath->gameObject());
  // The road is gone only once the frame has ended, so the step must come before the new car looks
  // for it.
  host.Step();
  LogCapture cap;
  CreateObject("LostCar")->AddComponent<Car>();
  EXPECT_EQ(cap.Count(LogLevel::Error, "Car Path = null"), 1);
}

}  // namespace
}  // namespace cretacea::test
