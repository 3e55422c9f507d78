// The visitor's road through a small park built in code: take-down, entrance, the choice of attraction,
// the stroll when every queue is full, leaving, and what a reused visitor remembers of its last visit.
#include "TestHook.h"
#include "visitors/GuestManagerKit.h"

#include <algorithm>
#include <set>

namespace cretacea::test {
namespace {

class GuestManagerTest : public GuestFlowTest {
 protected:
  // Store, graphs, pools, flow and entrance; `attractions` attractions built.
  void Park(int attractions = 1, int queue = 2) {
    // The attractions are created here but not yet listed with the manager; a test that wants them
    // offered to visitors calls Build(rides) afterwards. The closing host.Step() gives the new
    // objects one step before a test reaches into their lines.
    MakeStore(attractions, 4, queue);
    MakeGraphs(attractions);
    MakePools();
    MakeFlow();
    MakeEntrance();
    MakeCarPark();
    MakeAttractions(attractions);
    host.Step();
  }
  // Which attraction holds a place for the visitor, or -1.
  int HeldBy(Guest* g) const {
    // Goes by the attached visitor and not by the reserved flag, so a queue filled with FillQueue
    // still gives -1. If several attractions held the visitor, the lowest index would be returned.
    for (size_t k = 0; k < rides.size(); ++k)
      for (const auto& s : rides[k]->line()->slots)
        if (s->movingObject.Get() == g) return static_cast<int>(k);
    return -1;
  }
  static bool Lists(Guest* g, const AbstractPlayableConstruction* a) {
    const auto& list = g->Info().ContructionListToPlay;
    return std::any_of(list.begin(), list.end(), [a](const auto& r) { return r.Get() == a; });
  }
};

// --- Take-down ------------------------------------------------------------------------------------

TEST_F(GuestManagerTest, TakeDownLetsOneVisitorOutPerSecondBetweenTheTwoMessages) {
  // Visitor i is expected to set off i seconds after the call, and the closing message one second
  // after the last of them: with three visitors at 0, 1 and 2 s, and the message at 3 s. Without a
  // car the visitors leave at the same pace, but neither message is sent.
  struct Case {
    bool withCar;
    int visitors;
  };
  for (Case c : {Case{true, 3}, Case{true, 2}, Case{false, 3}}) {
    SCOPED_TRACE(testing::Message() << "car " << c.withCar << ", visitors " << c.visitors);
    // Every case runs in a new world, so no visitors, cars or listeners carry over. The log is
    // created after SetUp because it has to listen on the new world's bus.
    TearDown();
    SetUp();
    Park();
    MessageLog log;
    log.Listen(GuestManager::MessageBeforeTakeDownGuestFromCar);
    log.Listen(GuestManager::MessageAfterTakeDownGuestFromCar);
    Car* car = SpawnCar(kParking[0]);
    std::vector<Ref<Guest>> seated;
    for (int i = 0; i < c.visitors; ++i) seated.emplace_back(SpawnGuest());
    const double t0 = Time::timeAsDouble();
    flow->TakeDownGuestFromCar(seated, c.withCar ? car : nullptr);

    // When each visitor set off for the front of the entrance.
    std::vector<double> left(seated.size(), -1);
    // The condition doubles as a probe that runs while the host advances. It stores only the first
    // moment each visitor aims at kPreNode; one that never sets off keeps -1 and fails the check
    // below. The run goes on half a second past the expected closing message, 3.5 s for three
    // visitors, so that a second one would be noticed.
    host.RunUntil(
        [&] {
          for (size_t i = 0; i < seated.size(); ++i)
            if (left[i] < 0 && seated[i]->tempID == kPreNode) left[i] = Time::timeAsDouble() - t0;
          return Time::timeAsDouble() - t0 > c.visitors + 0.5;
        },
        10);
    for (size_t i = 0; i < seated.size(); ++i) EXPECT_NEAR(left[i], double(i), kFrame) << "visitor " << i;
    if (c.withCar) {
      ASSERT_EQ(log.Count(GuestManager::MessageBeforeTakeDownGuestFromCar), 1);
      EXPECT_NEAR(log.Times(GuestManager::MessageBeforeTakeDownGuestFromCar)[0], t0, 1e-9);
      ASSERT_EQ(log.Count(GuestManager::MessageAfterTakeDownGuestFromCar), 1);
      EXPECT_NEAR(log.Times(GuestManager::MessageAfterTakeDownGuestFromCar)[0] - t0, c.visitors, kFrame);
      // Entry 0 is the opening message, the first of the two to be sent. Its copied payload is
      // wrapped in a new Message to read the car back out.
      EXPECT_EQ(Car::FromMessage(Message{"", &log.entries[0].payload}), car);
    } else {
      EXPECT_TRUE(log.entries.empty());
    }
  }
}

// With two visitors the closing message would be due at 2 s. The car leaves at 0.5 s and is in use
// again at once, so asking merely whether it is spawned would not be enough: the flow has to tell
// this trip from the last one. The run ends at 2.5 s, past the due time.
TEST_F(GuestManagerTest, TheClosingMessageIsDroppedWhenTheCarWentBackToThePoolMeanwhile) {
  Park();
  MessageLog log;
  log.Listen(GuestManager::MessageAfterTakeDownGuestFromCar);
  GameObject* carGo = pools->Spawn("Car", carPath->GetNodePositon(kParking[0]));
  flow->TakeDownGuestFromCar({Ref<Guest>(SpawnGuest()), Ref<Guest>(SpawnGuest())}, carGo->GetComponent<Car>());
  host.RunFor(0.5);
  pools->Despawn(carGo);
  pools->Spawn("Car", carPath->GetNodePositon(kSpawn));  // the same car on its next trip
  host.RunFor(2.0);
  EXPECT_EQ(log.Count(GuestManager::MessageAfterTakeDownGuestFromCar), 0);
}

// --- Into the car ---------------------------------------------------------------------------------

TEST_F(GuestManagerTest, ANewCarGetsItsVisitorsWithTheDriverFirst) {
  Park();
  Car* car = SpawnCar();
  flow->SpawnGuestOnCar(car);
  const auto& seated = car->SeatingController()->GetListGuest();
  ASSERT_EQ(seated.size(), 2u);  // no figure bonus: always two
  EXPECT_TRUE(seated[0]->Info().IsDriver);
  EXPECT_FALSE(seated[1]->Info().IsDriver);
  EXPECT_EQ(flow->Guests().size(), 2u);
  // Two visitors use the seats for two, and the first in the list, the driver, sits in seat 0.
  EXPECT_EQ(seated[0]->transform()->parent(), car->SeatingController()->seatWithTwoPerson[0]->transform());
}

TEST_F(GuestManagerTest, ACarWithoutSeatsOrBackInThePoolTakesNobody) {
  Park();
  GameObject* carGo = pools->Spawn("Car", carPath->GetNodePositon(kSpawn));
  Car* car = carGo->GetComponent<Car>();
  pools->Despawn(carGo);
  flow->SpawnGuestOnCar(car);
  EXPECT_TRUE(car->SeatingController()->GetListGuest().empty());

  // This car has no CarSeatingController, so there is nowhere to put a visitor. The pool count
  // after it covers both cases: nobody may have been taken from the pool for either car.
  GameObject* bare = CreateObject("BareCar");
  flow->SpawnGuestOnCar(bare->AddComponent<Car>());
  EXPECT_EQ(pools->SpawnedCount("Guest"), 0);
}

// --- Entrance -------------------------------------------------------------------------------------

TEST_F(GuestManagerTest, AVisitorTakesAnEntrancePlaceAndIsCountedInTheLineOnArrival) {
  Park();
  Guest* g = SpawnGuest();
  flow->GuestGoToTicketEntrance(g);
  const std::shared_ptr<Line>& line = entrance->lines()[0];
  // The place is taken in two stages. On reservation the free places drop from 3 to 2 while the
  // queue count stays 0; only when the visitor stands on the node does the count become 1 and
  // IsInLine turn true.
  ASSERT_TRUE(host.RunUntil([&] { return line->slots[0]->movingObject.Get() == g; }, 5));
  EXPECT_TRUE(line->slots[0]->isReserved);
  EXPECT_EQ(line->currentAvailableSlot.Value(), 2);
  EXPECT_EQ(line->currentGuestInQueue.Value(), 0);
  ASSERT_TRUE(host.RunUntil([&] { return line->slots[0]->isObjectInNode; }, 5));
  EXPECT_TRUE(g->IsInLine());
  EXPECT_EQ(line->currentGuestInQueue.Value(), 1);
}

TEST_F(GuestManagerTest, AFullEntranceSendsTheVisitorHomeAngry) {
  Park();
  for (const auto& s : entrance->lines()[0]->slots) s->isReserved = true;
  Guest* g = SpawnGuest();
  flow->GuestGoToTicketEntrance(g);
  ASSERT_TRUE(host.RunUntil([&] { return InPool(g); }, 10));
  EXPECT_EQ(reactions->Count("angryEntrance"), 1);
  // There is nothing to check afterwards; the call only has to return without failing.
  flow->GuestGoToTicketEntrance(nullptr);  // a missing visitor is ignored
}

// --- Choice ---------------------------------------------------------------------------------------

TEST_F(GuestManagerTest, TheBestRatioOfFreePlacesWinsAndTheEarlierOneOnATie) {
  // Free places of the three attractions (two open places each) and the attraction chosen.
  struct Case {
    std::vector<int> freePlaces;
    int chosen;
  };
  // Each attraction has two open places, so the ratio is the free places divided by 2. For {1, 2,
  // 2} the ratios are 0.5, 1 and 1: the last two tie and index 1 wins as the earlier. For {0, 1,
  // 0} half a queue is enough to win against two full ones.
  for (Case c : {Case{{2, 2, 2}, 0}, Case{{1, 2, 2}, 1}, Case{{1, 1, 2}, 2}, Case{{0, 1, 0}, 1},
                 Case{{2, 1, 2}, 0}, Case{{0, 1, 1}, 1}}) {
    SCOPED_TRACE(testing::Message() << c.freePlaces[0] << c.freePlaces[1] << c.freePlaces[2]);
    TearDown();
    SetUp();
    Park(3);
    Build(rides);
    // Reserves places from the back: with one free place only slot 1 is taken, with none both
    // slots are, and with two the inner loop does not run.
    for (size_t k = 0; k < rides.size(); ++k)
      for (int i = c.freePlaces[k]; i < 2; ++i) rides[k]->line()->slots[static_cast<size_t>(i)]->isReserved = true;
    Guest* g = SpawnGuest();
    flow->GetListPlayableConstruction(g);
    EXPECT_EQ(HeldBy(g), c.chosen);
    EXPECT_FALSE(Lists(g, rides[static_cast<size_t>(c.chosen)]));
    // The two attractions that were not chosen stay listed for later, even when their queues are
    // full, as in {0, 1, 0}.
    EXPECT_EQ(g->Info().ContructionListToPlay.size(), 2u);
  }
}

// Tells whether the visitor still listed this attraction when it was asked for a place.
class WatchedRide : public ScriptedRide {
 public:
  Ref<Guest> watch;
  std::vector<bool> listedWhenAsked;
  // Notes the state of the list at the moment of the question and then gives the normal answer, so
  // watching does not change the choice. Nothing is noted while `watch` is unset.
  bool HasEmptySlot() override {
    if (Guest* g = watch.Get()) {
      const auto& list = g->Info().ContructionListToPlay;
      listedWhenAsked.push_back(
          std::any_of(list.begin(), list.end(), [this](const auto& r) { return r.Get() == this; }));
    }
    return ScriptedRide::HasEmptySlot();
  }
};

// The park is built by hand because MakeAttractions only creates plain ScriptedRide objects. The
// attraction is asked for room at least twice: while the flow is choosing, when it must still be
// listed, and again when it admits the visitor, when it must be gone. Taking it off the list after
// the handover would make the last answer true and fail the test.
TEST_F(GuestManagerTest, TheChosenAttractionLeavesTheListBeforeItIsHandedTheVisitor) {
  MakeStore(1);
  MakeGraphs(1);
  MakePools();
  MakeFlow();
  MakeEntrance();
  WatchedRide* ride = nullptr;
  {
    BuildScope build;
    GameObject* go = CreateObject("PlayableContructionManager");
    manager = go->AddComponent<PlayableContructionManager>();
    auto* s = CreateObject("Section0", go->transform())->AddComponent<PlaySection>();
    SectionNodeData d;
    d.ticketBoothNode = std::make_shared<NodeIdData>(NodeIdData{TicketNode(0)});
    d.outNode = std::make_shared<NodeIdData>(NodeIdData{OutNode(0)});
    d.slotIdDataList = std::make_shared<SlotIDDataList>(SlotIDDataList{{QueueNode(0, 0), QueueNode(0, 1)}, false});
    s->_nodeData = d;
    ride = CreateObject("Watched")->AddComponent<WatchedRide>();
    ride->constructionType = RideType(0);
  }
  host.Step();
  manager->playableContructions.emplace_back(ride);
  Guest* g = SpawnGuest();
  ride->watch = Ref<Guest>(g);
  flow->GetListPlayableConstruction(g);
  ASSERT_FALSE(ride->listedWhenAsked.empty());
  EXPECT_TRUE(ride->listedWhenAsked.front());
  EXPECT_FALSE(ride->listedWhenAsked.back());  // the attraction's own admission check
  EXPECT_EQ(ride->line()->slots[0]->movingObject.Get(), g);
}

TEST_F(GuestManagerTest, WithOneAttractionWithRoomTheVisitorRidesAndThenLeavesHappy) {
  Park(1);
  Build(rides);
  Guest* g = SpawnGuest();
  flow->GetListPlayableConstruction(g);
  EXPECT_EQ(HeldBy(g), 0);
  // The only attraction was taken off the list when it was chosen, so after the ride nothing is
  // left to visit and the visitor goes home.
  EXPECT_TRUE(g->Info().ContructionListToPlay.empty());
  ASSERT_TRUE(host.RunUntil([&] { return rides[0]->rides == 1; }, 10));
  rides[0]->EndRide();
  ASSERT_TRUE(host.RunUntil([&] { return InPool(g); }, 10));
  EXPECT_EQ(reactions->Count("happy"), 1);
  EXPECT_EQ(reactions->Count("angryNoSlot"), 0);
}

// --- Stroll ---------------------------------------------------------------------------------------

TEST_F(GuestManagerTest, WithEveryQueueFullTheVisitorStrollsThreeNodesThenTriesOnce) {
  // Whether a place comes free during the stroll.
  for (bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "a place comes free" : "still full");
    TearDown();
    SetUp();
    Park(1);
    Build(rides);
    FillQueue(rides[0]);
    Guest* g = SpawnGuest();
    flow->GetListPlayableConstruction(g);
    ASSERT_EQ(g->Info().randomNodes.size(), 3u);
    const std::vector<int> stroll = g->Info().randomNodes;
    // The set drops repeats, so a size of 3 shows that the three nodes, picked out of four, are
    // all different.
    EXPECT_EQ(std::set<int>(stroll.begin(), stroll.end()).size(), 3u);

    // Arrival at each node and the moment it sets off for the next.
    std::vector<double> arrived, setOff;
    host.RunUntil(
        [&] {
          std::vector<int>& left = g->Info().randomNodes;
          // A node leaves randomNodes when the visitor reaches it, so the list shrinks from 3 to
          // 2, 1 and 0. With no arrivals noted yet the test waits for size 2, after one for size
          // 1, after two for size 0. A departure shows as waypoints filling again, and there are
          // only two because no stroll follows the third node.
          if (arrived.size() < 3 && left.size() == 2 - arrived.size()) arrived.push_back(Time::timeAsDouble());
          if (setOff.size() < arrived.size() && setOff.size() < 2 && !g->waypoints.empty())
            setOff.push_back(Time::timeAsDouble());
          // The places come free after the second arrival, in time for the single new try at the
          // third node. In that case the visitor already holds a place when the third arrival is
          // seen.
          if (freed && arrived.size() == 2) FreeQueue(rides[0]);
          return arrived.size() == 3 || InPool(g);
        },
        30);
    ASSERT_EQ(arrived.size(), 3u);
    ASSERT_EQ(setOff.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(setOff[i] - arrived[i], 1.0, 0.1);
    if (freed) {
      EXPECT_EQ(HeldBy(g), 0);
      EXPECT_EQ(reactions->Count("angryNoSlot"), 0);
    } else {
      ASSERT_TRUE(host.RunUntil([&] { return InPool(g); }, 10));
      EXPECT_EQ(reactions->Count("angryNoSlot"), 1);
      EXPECT_EQ(HeldBy(g), -1);
    }
  }
}

TEST_F(GuestManagerTest, AStrollNeedsEnoughNodesAndEndsAtOnceWithoutAny) {
  Park(1);
  Build(rides);
  FillQueue(rides[0]);
  flow->randomMoveNodes.slotDataList = {kStroll[0]};
  LogCapture cap;
  // With fewer nodes than the stroll wants, the pick returns those it has and logs one error. With
  // no nodes at all, below, the visitor skips the stroll and leaves angry.
  EXPECT_EQ(flow->PickNumberOfRandomFromAList(), std::vector<int>{kStroll[0]});
  EXPECT_EQ(cap.Count(LogLevel::Error, "stroll"), 1);
  flow->randomMoveNodes.slotDataList.clear();
  Guest* g = SpawnGuest();
  flow->GetListPlayableConstruction(g);
  ASSERT_TRUE(host.RunUntil([&] { return InPool(g); }, 10));
  EXPECT_EQ(reactions->Count("angryNoSlot"), 1);
}

// --- Leaving and the pool -------------------------------------------------------------------------

TEST_F(GuestManagerTest, AReturnedVisitorForgetsItsVisit) {
  // Everything a visit can leave behind is set to a non-default value first, so each check below
  // shows that ReturnPool resets that item. Otherwise the next visitor using the same object would
  // start as a driver, as a VIP or with somebody else's list of attractions.
  Park(1);
  Build(rides);
  Guest* g = SpawnGuest();
  GameObject* vip = CreateObject("VipFx", g->transform());
  g->_vipEffect = Ref<GameObject>(vip);
  g->SetIsVipGuest(true);
  g->IncreaseSpeedWithIslandLevel();
  g->Info().IsDriver = true;
  g->Info().IsFromBasement = true;
  g->Info().randomNodes = {kStroll[0]};
  g->Info().ContructionListToPlay.emplace_back(rides[0]);
  g->SetIsInLine(true);
  g->isOnTheLine = true;
  flow->ReturnPool(g);
  EXPECT_TRUE(InPool(g));
  EXPECT_FALSE(g->Info().IsDriver);
  EXPECT_FALSE(g->Info().IsFromBasement);
  EXPECT_EQ(g->Info().CarSlot, nullptr);
  EXPECT_TRUE(g->Info().randomNodes.empty());
  EXPECT_TRUE(g->Info().ContructionListToPlay.empty());
  EXPECT_FALSE(g->IsInLine());
  EXPECT_FALSE(g->isOnTheLine);
  EXPECT_FALSE(g->IsVipGuest());
  EXPECT_FALSE(vip->activeSelf());
  // The speed limit has to be back at 4 after the increase above, so that increases do not add up
  // over several visits.
  EXPECT_FLOAT_EQ(g->MAX_SPEED, 4.f);
}

TEST_F(GuestManagerTest, AStaleStepOfAnEndedVisitDoesNotMoveTheVisitorOnItsNextVisit) {
  Park(1);
  Build(rides);
  FillQueue(rides[0]);
  Guest* g = SpawnGuest();
  flow->GetListPlayableConstruction(g);
  // At the first stroll node, during the 1 s pause, the visitor goes back to the pool.
  ASSERT_TRUE(host.RunUntil([&] { return g->Info().randomNodes.size() == 2; }, 10));
  flow->ReturnPool(g);
  // The new visit starts away from the stroll nodes, so a leftover step would show as movement.
  // The test depends on the pool giving back the same object, hence the assertion. Three seconds
  // are well past the 1 s pause that was under way.
  Guest* again = SpawnGuest(kGoAway);
  ASSERT_EQ(again, g);
  host.RunFor(3.0);
  EXPECT_TRUE(Near(g, kGoAway));
  EXPECT_TRUE(g->waypoints.empty());
}

TEST_F(GuestManagerTest, ATakeDownTurnDueAfterTheVisitEndedIsNotTakenByTheNextVisit) {
  Park();
  Guest* first = SpawnGuest();
  Guest* second = SpawnGuest();
  flow->TakeDownGuestFromCar({Ref<Guest>(first), Ref<Guest>(second)}, nullptr);
  // The second visitor's turn is still pending when it goes back. The same object is in use again
  // before 1 s, and the run of 2 s passes that moment, so a turn tied to the object alone would
  // send the new visitor to kPreNode.
  flow->ReturnPool(second);  // gone before its turn at 1 s
  Guest* again = SpawnGuest(kGoAway);
  ASSERT_EQ(again, second);
  host.RunFor(2.0);
  EXPECT_NE(again->tempID, kPreNode);
  EXPECT_TRUE(Near(again, kGoAway));
}

TEST_F(GuestManagerTest, AVisitorReturnedWhileWalkingKeepsNoPathNoQueuedMoveAndNoArrivalAction) {
  Park(1);
  Guest* g = SpawnGuest();
  bool ran = false;
  g->GotoPoint(kStroll[3], [&] { ran = true; });
  ASSERT_TRUE(host.RunUntil([&] { return !g->waypoints.empty(); }, 2));
  // The first walk is still under way, so this order waits behind it. ReturnPool then has three
  // things to drop: the current path, the waiting order and the arrival action. Both actions set
  // the same flag, so either one running later is caught.
  g->GotoPoint(kStroll[0], [&] { ran = true; });  // queued behind the walk
  flow->ReturnPool(g);
  EXPECT_TRUE(g->waypoints.empty());
  EXPECT_FALSE(g->movingOrder().HasOrder);
  EXPECT_FALSE(g->OnCompleteMoveEventCurrent());
  Guest* again = SpawnGuest(kPreNode);
  ASSERT_EQ(again, g);
  host.RunFor(3.0);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(Near(g, kPreNode));
}

TEST_F(GuestManagerTest, ADriverWithoutACarPlaceLeavesOnFoot) {
  Park(0);
  Guest* g = SpawnGuest();
  g->Info().IsDriver = true;
  // A driver normally leaves by car, and the car is found through CarSlot. With none, and without
  // the basement flag, the flow logs one error and sends the visitor out along the footpath.
  g->Info().CarSlot.reset();
  LogCapture cap;
  flow->GoAway(g);
  ASSERT_TRUE(host.RunUntil([&] { return InPool(g); }, 10));
  EXPECT_EQ(cap.Count(LogLevel::Error, "on foot"), 1);
}

// --- The whole road -------------------------------------------------------------------------------

TEST_F(GuestManagerTest, OneCarsRoadFromTheWaitingLineToTheExitWithItsMessagesInOrder) {
  Park(1);
  Build(rides);
  MessageLog log;
  for (const char* name : {"CarIn", "MessageBeforeTakeDownGuestFromCar", "MessageAfterTakeDownGuestFromCar",
                           "BuyTicket_ENTRANCE_TICKETS", "GuestInQueueEventCINEMA", "BuyTicket_CINEMA",
                           "GuestOutQueueEvent", "CarOut", "CarStartBackwardEvent", "CarStopBackwardEvent"})
    log.Listen(name);
  GameObject* carGo = pools->Spawn("Car", carPath->GetNodePositon(kSpawn));
  Car* car = carGo->GetComponent<Car>();
  carPark->GotoWaitingLine(car);
  host.Step();
  // Copied by value, so that both visitors can still be followed after they have left the car and
  // its own list has changed.
  const std::vector<Ref<Guest>> seated = car->SeatingController()->GetListGuest();
  ASSERT_EQ(seated.size(), 2u);

  // The ride runs whenever someone stands in its queue; each ride ends at once.
  ASSERT_TRUE(host.RunUntil(
      [&] {
        // EndRide is called on every check, whether or not a ride is running, so the ride never
        // holds up the visitors. The wait ends once the car and the driver are back in the pool;
        // the passenger must have returned by then too.
        rides[0]->EndRide();
        return !pools->IsSpawned(carGo) && InPool(seated[0].Get());
      },
      60));
  EXPECT_TRUE(InPool(seated[1].Get()));
  EXPECT_TRUE(flow->Guests().empty());
  EXPECT_EQ(reactions->Count("happy"), 2);

  // Merges neighbouring repeats into one name, so two tickets sold in a row appear once. A name
  // that comes again after a different one is kept.
  std::vector<std::string> order;
  for (const auto& e : log.entries)
    if (order.empty() || order.back() != e.name) order.push_back(e.name);
  EXPECT_EQ(log.Count("GuestOutQueueEvent"), 2);
  EXPECT_EQ(log.Count("BuyTicket_ENTRANCE_TICKETS"), 2);
  EXPECT_EQ(order.front(), "CarIn");
  EXPECT_EQ(order.back(), "CarStopBackwardEvent");
  // The car's part of the road keeps its order whatever the walking times.
  std::vector<std::string> carOnly;
  // rfind with position 0 is a test for the beginning of the name. "Car" matches four of the names
  // listened for and "Message" two, which gives the six expected below; the ticket and queue names
  // drop out.
  for (const auto& n : order)
    if (n.rfind("Car", 0) == 0 || n.rfind("Message", 0) == 0) carOnly.push_back(n);
  // "CarOut" comes with the start of the backing out.
  ASSERT_EQ(carOnly.size(), 6u);
  // "CarOut" and "CarStartBackwardEvent" may come in either order, so positions 3 and 4 are sorted
  // by name before the comparison. The other four positions stay strict.
  std::sort(carOnly.begin() + 3, carOnly.begin() + 5);
  EXPECT_EQ(carOnly, (std::vector<std::string>{"CarIn", "MessageBeforeTakeDownGuestFromCar",
                                               "MessageAfterTakeDownGuestFromCar", "CarOut",
                                               "CarStartBackwardEvent", "CarStopBackwardEvent"}));
  // The parking place is free again.
  for (const auto& s : carPark->ParkLine()->slots) EXPECT_TRUE(CarParkController::CheckConditionOfCarSlot(*s));
}

TEST_F(GuestManagerTest, ABasementDriverFetchesAFreshCarAtTheBasementExit) {
  Park(0);
  Guest* g = SpawnGuest();
  g->Info().IsDriver = true;
  g->Info().IsFromBasement = true;
  const int basementBefore = carPark->basementSlot();
  MessageLog log;
  log.Listen("CarOut");
  // SpawnGuest does not enter the visitor in the flow's list. Adding it here gives the later check
  // for an empty list something to prove.
  TestHook::AddGuest(*flow, g);
  flow->GoAway(g);
  ASSERT_TRUE(host.RunUntil([&] { return log.Count("CarOut") == 1; }, 10));
  EXPECT_TRUE(flow->Guests().empty());
  // The basement gains one free place when the car comes out of it. No car was spawned by this
  // test, so the one driven away is taken from the pool on the way and must be back there at the
  // end.
  EXPECT_EQ(carPark->basementSlot(), basementBefore + 1);
  ASSERT_TRUE(host.RunUntil([&] { return InPool(g); }, 20));
  EXPECT_EQ(pools->SpawnedCount("Car"), 0);
}

}  // namespace
}  // namespace cretacea::test
