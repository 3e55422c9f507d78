// The car park: spaces and scenery from the stored level, upgrades on the ground and into the
// basement, admission of waiting cars, the barrier flag, a full waiting line, the basement round trip
// and a visitor's whole road from the car to the entrance and back.
#include "RoadKit.h"
#include "TestHook.h"
#include "constructions/CarParkController.h"
#include "constructions/CarParkModelManager.h"
#include "constructions/CarParkUpgrade.h"
#include "constructions/CarParkingFenceSlot.h"
#include "constructions/EntranceTicketsUpgrade.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/TicketEntrance.h"
#include "visitors/GuestManager.h"
#include "visitors/Line.h"
#include "visitors/Slot.h"

#include <algorithm>
#include <set>

namespace cretacea::test {
namespace {

// Runs a small car park on a simulated road and checks its counters, scenery and messages against
// the clock. MakeCarPark stores the level, builds the road and the pools, then the scenery and the
// park; a test then steps the host so that the park starts, and drives it with bus messages or by
// sending cars to the waiting line. The helpers read the state back from the scene and the park's
// slots. Tests of whole visits also ask for the visitor flow, while the others leave it out so
// that cars come without visitors.
class CarParkControllerTest : public RoadTest {
 protected:
  // A car park with `ground` places in groups of two before `waiting` waiting places, at car-park level
  // `level` (2 + 2 x level spaces; 4 fit on the ground), its scenery, and, when asked, the visitor flow.
  CarParkController* MakeCarPark(int waiting, int ground, int level, bool withFlow) {
    // The level has to be in the store before the park starts, because the opened spaces are
    // worked out from it. Level 2 gives 6 spaces, of which 4 fill a four-place ground and 2 go to
    // the basement.
    prefs.SetInt("CurrentParkSpacing", level);
    MakeStore();
    MakeRoad(waiting, ground);
    MakeFootpath(1, 2);
    MakePools();
    // The scope lasts until the return, so the node ids and slot lists below are all filled in
    // before it closes.
    BuildScope build;
    MakeScenery(6, 3);
    if (withFlow) {
      CreateObject("PlayableContructionManager")->AddComponent<PlayableContructionManager>();
      flow = CreateObject("GuestManager")->AddComponent<GuestManager>();
      flow->goAwayNode = NodeIdData{kFootExit};
      flow->basementGuestInNode = NodeIdData{kFootOrigin};
    }
    GameObject* go = CreateObject("CarPark");
    auto* park = go->AddComponent<CarParkController>();
    for (int i = 0; i < waiting; ++i) park->slotIdWatingLineData.slotDataList.push_back(WaitNode(i));
    park->slotIdWatingLineData.isClosed = false;
    for (int i = 0; i < ground; ++i) {
      // An even index opens a new group: four places give the groups 0-1 and 2-3, one place gives
      // a group of one, and no places give no group at all.
      if (i % 2 == 0) park->slotIdDataLists.emplace_back();
      park->slotIdDataLists.back().carSlotIds.push_back({GroundNode(i), BackNode(i)});
    }
    park->basementCarInNodeId = NodeIdData{kBasementIn};
    park->basementCarOutNodeId = NodeIdData{kBasementOut};
    park->goAwayNodeId = NodeIdData{kCarExit};
    go->AddComponent<CarParkUpgrade>();
    carPark = park;
    return park;
  }

  // Fences (each with one piece), groups of trees and rocks (two pieces each), the rock and the roof.
  void MakeScenery(int fences, int groups) {
    GameObject* go = CreateObject("CarParkModel");
    scenery = go->AddComponent<CarParkModelManager>();
    for (int i = 0; i < fences; ++i) {
      GameObject* f = CreateObject("Fence" + std::to_string(i), go->transform());
      f->AddComponent<CarParkingFenceSlot>();
      // The fence itself is switched on and off, which is what FencesShown counts.
      CreateObject("Piece", f->transform());
    }
    for (int i = 0; i < groups; ++i) {
      GameObject* g = CreateObject("Trees" + std::to_string(i));
      // The tree must stay the first child, because TreeGroupsGone judges the whole group by the
      // scale of child 0.
      CreateObject("Tree", g->transform());
      CreateObject("Rock", g->transform());
      scenery->treeAndRocks.emplace_back(g);
    }
    rock = CreateObject("BasementRock");
    CreateObject("Stone", rock->transform());
    scenery->_basementRock = Ref<GameObject>(rock);
    roof = CreateObject("BasementRoof");
    CreateObject("Tile", roof->transform());
    scenery->roofbasement = Ref<GameObject>(roof);
  }

  int OpenGround() const {
    int n = 0;
    for (auto& s : carPark->ParkLine()->slots) n += s->isLocked ? 0 : 1;
    return n;
  }
  int FencesShown() const {
    int n = 0;
    // Hidden fences are included in the search, and the active flag then decides which ones count.
    for (CarParkingFenceSlot* f : World::Current().FindObjectsOfType<CarParkingFenceSlot>(true))
      n += f->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  int TreeGroupsGone() const {
    int n = 0;
    // A group goes away by its pieces shrinking, not by being deactivated, so a scale near zero is
    // the sign. The bound of 3 matches the number of groups MakeCarPark asks for.
    for (int i = 0; i < 3; ++i)
      n += World::Current().Find("Trees" + std::to_string(i))->transform()->GetChild(0)->localScale().x < 1e-4f ? 1 : 0;
    return n;
  }
  bool RockGone() const { return rock->transform()->GetChild(0)->localScale().x < 1e-4f; }

  Car* NewCar() {
    GameObject* go = pools->Spawn("Car", road->GetNodePositon(kCarSpawn));
    // The pool may hand out nothing, in which case the caller gets null.
    return go ? go->GetComponent<Car>() : nullptr;
  }
  // The car standing in a ground place, or nullptr.
  static Car* CarIn(const std::shared_ptr<CarSlot>& s) { return s->movingObject.As<Car>().Get(); }

  CarParkController* carPark = nullptr;
  CarParkModelManager* scenery = nullptr;
  // Stays null unless MakeCarPark was asked for the visitor flow.
  GuestManager* flow = nullptr;
  GameObject* rock = nullptr;
  GameObject* roof = nullptr;
};

TEST_F(CarParkControllerTest, StoredSpacesOpenTheGroundThenTheBasementWithTheirScenery) {
  struct Case {
    const char* name;
    int level;  // spaces: 2 + 2 x level
    int ground;
    int basement;
    int fences;
    int treesGone;
    bool rockGone;
    bool roof;
  };
  // The rows step over each change in turn: the ground filling up, the first basement spaces, the
  // first group of trees, and finally everything at once. In the last row 30 spaces less 4 on the
  // ground leave 26 for the basement.
  const Case cases[] = {
      {"2 spaces", 0, 2, 0, 2, 0, false, false},
      {"4 spaces fill the ground", 1, 4, 0, 4, 0, false, false},
      {"6 spaces: 2 in the basement, its rock gone", 2, 4, 2, 4, 0, true, false},
      {"12 spaces: one group of trees gone", 5, 4, 8, 4, 1, true, false},
      {"30 spaces: three groups, the rock and the roof", 14, 4, 26, 4, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once for the test. Running it again here, with TearDown
    // at the end of the loop, gives each row its own engine and store, so no park or scenery of
    // the row before is found.
    SetUp();
    MakeCarPark(2, 4, c.level, false);
    host.Step();
    // Leaves time for scenery changes that run on after the start, so that the settled state is
    // checked.
    host.RunFor(1.2);
    EXPECT_EQ(carPark->totalCurrentOpenedSpace(), 2 + 2 * c.level);
    EXPECT_EQ(OpenGround(), c.ground);
    EXPECT_EQ(carPark->basementSlot(), c.basement);
    EXPECT_EQ(carPark->isOpenedBasement(), c.basement > 0);
    EXPECT_EQ(FencesShown(), c.fences);
    EXPECT_EQ(TreeGroupsGone(), c.treesGone);
    EXPECT_EQ(RockGone(), c.rockGone);
    EXPECT_EQ(roof->activeSelf(), c.roof);
    TearDown();
  }
}

TEST_F(CarParkControllerTest, AGroundUpgradeOpensPlacesAfterASecondAndTheirFencesOneByOne) {
  MakeCarPark(2, 4, 0, false);
  host.Step();
  const double t0 = Time::timeAsDouble();
  MessageBus::Current().Send("CAR_PARK_UPGRADE_PARKING_SPACE", 2);
  // The total rises at once with the message, while the places themselves are still locked; the
  // waits below time when they open.
  EXPECT_EQ(carPark->totalCurrentOpenedSpace(), 4);
  host.RunUntil([&] { return OpenGround() == 4; }, 2.0);
  EXPECT_NEAR(Time::timeAsDouble() - t0, 1.1, kFrame);
  EXPECT_EQ(FencesShown(), 2) << "no new fence yet";
  // The two new fences follow the places at steps of 0.1 s, so the count passes through 3 before
  // it reaches 4.
  host.RunUntil([&] { return FencesShown() == 3; }, 1.0);
  EXPECT_NEAR(Time::timeAsDouble() - t0, 1.2, kFrame);
  host.RunUntil([&] { return FencesShown() == 4; }, 1.0);
  EXPECT_NEAR(Time::timeAsDouble() - t0, 1.3, kFrame);
  EXPECT_EQ(carPark->basementSlot(), 0);
  // About 2 s have now passed since the purchase, time enough for the trees to have shrunk away.
  host.RunFor(0.7);
  EXPECT_EQ(TreeGroupsGone(), 1) << "every upgrade takes a group of trees away";
}

TEST_F(CarParkControllerTest, AnUpgradeBeyondTheGroundGoesWhollyToTheBasement) {
  struct Case {
    const char* name;
    int level;
    bool roofLater;  // the upgrade opens the basement (roof 0.7 s later)
  };
  const Case cases[] = {
      {"from exactly the ground's size", 1, true},
      {"with the basement open already", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    MakeCarPark(2, 4, c.level, false);
    host.Step();
    // Read before the purchase because the rows start differently: the basement goes from 0 to 2
    // in the first and from 2 to 4 in the second.
    const int basementBefore = carPark->basementSlot();
    MessageBus::Current().Send("CAR_PARK_UPGRADE_PARKING_SPACE", 2);
    EXPECT_EQ(carPark->basementSlot(), basementBefore + 2);
    EXPECT_TRUE(carPark->isOpenedBasement());
    // The two checks, at 0.68 s and 0.73 s, lie on either side of the roof's 0.7 s delay. In the
    // second row the roof stays hidden at both.
    host.RunFor(0.68);
    EXPECT_FALSE(roof->activeSelf());
    host.RunFor(0.05);
    EXPECT_EQ(roof->activeSelf(), c.roofLater);
    host.RunFor(1.0);
    // By now 1.73 s have passed, longer than the 1.1 s a ground upgrade needs, so ground places
    // opened by mistake would show here.
    EXPECT_EQ(OpenGround(), 4);
    EXPECT_EQ(FencesShown(), 4);
    EXPECT_TRUE(RockGone());
    TearDown();
  }
}

TEST_F(CarParkControllerTest, AMalformedSpacePurchaseIsLoggedAndIgnored) {
  MakeCarPark(2, 4, 0, false);
  host.Step();
  LogCapture cap;
  MessageBus::Current().Send("CAR_PARK_UPGRADE_PARKING_SPACE");
  // The first purchase has no number and this one has a negative number; each must log one error.
  MessageBus::Current().Send("CAR_PARK_UPGRADE_PARKING_SPACE", -2);
  MessageBus::Current().Send("CAR_PARK_UPGRADE_SECURITY_CAMERA");
  MessageBus::Current().Send("CAR_PARK_UPGRADE_SECURITY_GUARD");
  // Waits past the delay of a ground upgrade, so a purchase wrongly accepted would have opened its
  // places before the count below.
  host.RunFor(1.5);
  EXPECT_EQ(cap.Count(LogLevel::Error, "CAR_PARK_UPGRADE_PARKING_SPACE"), 2);
  EXPECT_EQ(carPark->totalCurrentOpenedSpace(), 2);
  EXPECT_EQ(OpenGround(), 2);
}

TEST_F(CarParkControllerTest, CarsAdmittedInConsecutiveFramesTakeDifferentPlaces) {
  // Places are drawn at random, so a clash between two cars might appear with some draws and not
  // with others; several seeds make it harder to miss.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    SetUp();
    // Has to follow SetUp, which seeds the generator itself.
    Random::Default().Seed(seed);
    MakeCarPark(3, 4, 1, false);
    host.Step();
    // Both cars stand at their waiting places: the head is admitted, the second moves up and follows.
    Car* a = NewCar();
    Car* b = NewCar();
    carPark->GotoWaitingLine(a);
    carPark->GotoWaitingLine(b);
    // An empty head place means that the second car has been admitted too, not just moved up.
    host.RunUntil([&] { return CarsOut() == 2 && !carPark->slotWaitingCarLine()->slots[0]->movingObject.Alive(); },
                  5.0);
    host.RunFor(1.0);
    std::set<Car*> parked;
    for (auto& s : carPark->ParkLine()->slots)
      if (Car* c = CarIn(s)) {
        EXPECT_TRUE(s->isReserved);
        EXPECT_TRUE(s->isObjectInNode);
        parked.insert(c);
      }
    // Two cars sent to the same place would leave just one of them in the set.
    EXPECT_EQ(parked, (std::set<Car*>{a, b}));
    // All three waiting places are free again after both admissions.
    EXPECT_EQ(carPark->slotWaitingCarLine()->currentAvailableSlot.Value(), 3);
    TearDown();
  }
}

TEST_F(CarParkControllerTest, TheBarrierClosesTwoSecondsAfterAnAdmissionThatLeftNoSpace) {
  MessageCounter carIn;
  MakeCarPark(3, 1, 0, false);
  carIn.Listen("CarIn");
  host.Step();
  // Done after the first step, since the park works out its basement spaces at the start and would
  // overwrite an earlier value.
  TestHook::SetBasementSlot(*carPark, 0);  // 2 spaces bought, 1 on the ground: no basement in this park
  EXPECT_FALSE(carPark->PropertyhasEmptySlot().Value()) << "closed at start";
  Car* first = NewCar();
  Car* second = NewCar();
  carPark->GotoWaitingLine(first);
  carPark->GotoWaitingLine(second);
  std::shared_ptr<CarSlot> place = carPark->ParkLine()->slots[0];
  // The reservation is made at admission, before the car has driven to the place, so it marks the
  // moment from which the two seconds run.
  host.RunUntil([&] { return place->isReserved; }, 5.0);
  const double admitted = Time::timeAsDouble();
  EXPECT_TRUE(carPark->PropertyhasEmptySlot().Value()) << "open with the admission";
  host.RunUntil([&] { return !carPark->PropertyhasEmptySlot().Value(); }, 5.0);
  EXPECT_NEAR(Time::timeAsDouble() - admitted, 2.0, kFrame);
  // Gives the second car time to be admitted by mistake; one CarIn message shows that it was not.
  host.RunFor(2.0);
  EXPECT_EQ(carIn.count(), 1);
  // The second car waits at the head until the place is freed, then is admitted and the barrier opens.
  EXPECT_EQ(carPark->slotWaitingCarLine()->slots[0]->movingObject.Get(), second);
  // The departure is staged by hand, as this park has no visitor flow to bring a driver back. The
  // occupant, the arrival mark and the reservation are all cleared so that the place counts as
  // free.
  pools->Despawn(first->gameObject());
  place->movingObject.Reset();
  place->isObjectInNode = false;
  place->isReserved = false;
  host.Step(2);
  EXPECT_TRUE(carPark->PropertyhasEmptySlot().Value());
  host.RunUntil([&] { return carIn.count() == 2; }, 5.0);
  EXPECT_EQ(CarIn(place), second);
}

TEST_F(CarParkControllerTest, ACarTheFullWaitingLineCannotTakeGoesBackWithoutVisitors) {
  MakeCarPark(1, 0, 0, true);
  host.Step();
  TestHook::SetBasementSlot(*carPark, 0);  // no space anywhere: the first car stays in the waiting line
  Car* first = NewCar();
  carPark->GotoWaitingLine(first);
  host.Step();
  // The visitors of the first car are the baseline, so the later count shows whether the rejected
  // car brought more.
  const int seated = GuestsOut();
  EXPECT_GE(seated, 2);
  Car* second = NewCar();
  LogCapture cap;
  carPark->GotoWaitingLine(second);
  EXPECT_FALSE(Spawned(second->gameObject())) << "back in the pool at once";
  EXPECT_EQ(cap.Count(LogLevel::Info, "waiting line is full"), 1);
  // Visitors appear a step after their car joins the line, so the count is taken some frames later
  // and not right after the call.
  host.Step(3);
  EXPECT_EQ(GuestsOut(), seated) << "no visitors for the car that went back";
  EXPECT_EQ(carPark->slotWaitingCarLine()->currentAvailableSlot.Value(), 0);
}

TEST_F(CarParkControllerTest, ABasementCarDisappearsAndItsDriverLeavesInAFreshCar) {
  MessageCounter carIn, carOut, before;
  // 4 spaces on 2 ground places: 2 basement spaces.
  MakeCarPark(3, 2, 1, true);
  carIn.Listen("CarIn");
  carOut.Listen("CarOut");
  before.Listen("MessageBeforeTakeDownGuestFromCar");
  host.Step();
  ASSERT_EQ(carPark->basementSlot(), 2);
  for (int i = 0; i < 3; ++i) carPark->GotoWaitingLine(NewCar());
  // The third car finds the ground full and goes into the basement, where it leaves the road.
  host.RunUntil([&] { return carIn.count() == 3; }, 10.0);
  // The wait above also ends when its time runs out, so the count is confirmed before the basement
  // is looked at.
  ASSERT_EQ(carIn.count(), 3);
  // One of the two basement spaces is now taken by the third car.
  EXPECT_EQ(carPark->basementSlot(), 1);
  EXPECT_EQ(before.count(), 2) << "the basement car's visitors get out without the take-down messages";
  // Nobody has an entrance or an attraction: every visitor leaves, drivers with their cars.
  host.RunUntil([&] { return CarsOut() == 0 && GuestsOut() == 0; }, 30.0);
  EXPECT_EQ(CarsOut(), 0);
  EXPECT_EQ(GuestsOut(), 0);
  // Three departures include the basement driver, whose first car had already left the road.
  EXPECT_EQ(carOut.count(), 3);
  EXPECT_EQ(carPark->basementSlot(), 2) << "the basement counter is back where it was";
  for (auto& s : carPark->ParkLine()->slots) EXPECT_TRUE(CarParkController::CheckConditionOfCarSlot(*s));
}

TEST_F(CarParkControllerTest, OneVisitorsRoadFromTheCarThroughTheEntranceAndBack) {
  MessageCounter carIn, before, after, ticket, carOut, backStart, backStop;
  MakeCarPark(2, 2, 0, true);
  {
    BuildScope build;
    GameObject* go = CreateObject("TicketEntrance");
    auto* e = go->AddComponent<TicketEntrance>();
    e->_preNodeOfTicketEntrance = NodeIdData{kPreNode};
    e->slotIdDataLists.push_back({{LineNode(0, 0), LineNode(0, 1)}, false});
    go->AddComponent<EntranceTicketsUpgrade>();
    // The flow was built before this entrance existed, so it is handed over directly; without it
    // the visitors would leave without buying a ticket.
    TestHook::SetTicketEntrance(*flow, InterfaceRef<VisitorStop>(e));
  }
  std::vector<std::pair<std::string, MessageCounter*>> logs = {{"CarIn", &carIn},
                                                           {"MessageBeforeTakeDownGuestFromCar", &before},
                                                           {"MessageAfterTakeDownGuestFromCar", &after},
                                                           {"BuyTicket_ENTRANCE_TICKETS", &ticket},
                                                           {"CarOut", &carOut},
                                                           {"CarStartBackwardEvent", &backStart},
                                                           {"CarStopBackwardEvent", &backStop}};
  // Listening begins before the first step, so no message of the visit is missed.
  for (auto& [name, log] : logs) log->Listen(name);
  host.Step();
  Car* car = NewCar();
  carPark->GotoWaitingLine(car);
  host.RunUntil([&] { return carOut.count() == 1; }, 60.0);
  // CarOut is sent as the car starts to back out, so a second wait lets it leave the road and
  // return to the pool.
  host.RunUntil([&] { return CarsOut() == 0 && GuestsOut() == 0; }, 30.0);
  ASSERT_EQ(carIn.count(), 1);
  ASSERT_EQ(before.count(), 1);
  ASSERT_EQ(after.count(), 1);
  // A car brings at least two visitors, and each of them pays at the entrance.
  ASSERT_GE(ticket.count(), 2);
  ASSERT_EQ(backStart.count(), 1);
  ASSERT_EQ(backStop.count(), 1);
  // The recorded payload is wrapped in a message again so that the car can be read from it the way
  // a listener would, which proves that both events name this car.
  EXPECT_EQ(Car::FromMessage(Message{"CarStartBackwardEvent", &backStart.payloads[0]}), car);
  EXPECT_EQ(Car::FromMessage(Message{"CarStopBackwardEvent", &backStop.payloads[0]}), car);
  // In the road's order: parked, got out, paid, backed out, gone.
  EXPECT_LE(carIn.times[0], before.times[0]);
  EXPECT_LT(before.times[0], ticket.times[0]);
  EXPECT_LT(ticket.times[0], carOut.times[0]);
  // Both messages are sent in the same frame, so their times must be equal.
  EXPECT_DOUBLE_EQ(carOut.times[0], backStart.times[0]);
  EXPECT_LT(backStart.times[0], backStop.times[0]);
  EXPECT_EQ(CarsOut(), 0);
  EXPECT_EQ(GuestsOut(), 0);
  // The place must be free for another car once the visit is over.
  for (auto& s : carPark->ParkLine()->slots) EXPECT_TRUE(CarParkController::CheckConditionOfCarSlot(*s));
}

}  // namespace
}  // namespace cretacea::test
