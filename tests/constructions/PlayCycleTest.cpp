// The attraction play cycle on a stand-in ride: who rides and who waits at a tick, the re-order of the
// waiting visitors, admission through the ticket node, the release one rider every 0.25 s, the queue
// upgrade, and the model of the ticket-price level.
#include <tuple>

#include "ConstructionKit.h"
#include "ScriptedRide.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/GameInParkUpgrade.h"
#include "constructions/UpgradeType.h"
#include "core/ScaleEffectGroup.h"
#include "platform/resources/Resources.h"

namespace cretacea::test {
namespace {

// Runs the whole play cycle with a ride whose mechanism the test controls, so that boarding and
// release can be set off at chosen moments. Visitors are put in line directly or sent through
// HandleGuestCome, which reserves a place, takes payment at the ticket node and queues them. A
// tick or a call to Play moves the front of the line into the rider list, and EndRide lets the
// riders out one by one and hands them to the visitor flow. The model tests reuse this set-up for
// the delayed loading and swapping of the ride's model.
class PlayCycleTest : public ConstructionTest {
 protected:
  // The queue has queueNodes places, of which the first openQueue are unlocked. The step lets the
  // ride start before visitors are placed.
  ScriptedRide* Ride(int seats, int openQueue, int queueNodes = 12) {
    ScriptedRide* r = MakeAttraction<ScriptedRide>(RideData(ConstructionType::CINEMA, seats, openQueue), queueNodes);
    host.Step();
    return r;
  }
};

// One row of the boarding table. The riders are the smallest of the visitors standing, the open
// seats and the seats the mechanism offers; 100 keeps the mechanism from being the limit, and 0
// means it is not ready.
struct TickCase {
  const char* name;
  int seats;
  int mechanismSeats;
  int standing;
  bool oneWalking;  // a further visitor walks from the ticket node to the next place
  int expectRiders;
};

// Six standing with four mechanism seats gives four riders. A visitor still walking to its place
// holds back a ride that is not full, so three standing for eight seats gives none, but three for
// three seats leaves at once.
TEST_F(PlayCycleTest, WhoRidesAndWhoWaitsAtATick) {
  const TickCase cases[] = {
      {"three standing, nobody walking", 8, 100, 3, false, 3},
      {"a visitor walking to its place holds a short ride", 8, 100, 3, true, 0},
      {"a full ride starts even while one walks", 3, 100, 3, true, 3},
      {"twelve standing, eight seats", 8, 100, 12, false, 8},
      {"nobody in line", 8, 100, 0, false, 0},
      {"the mechanism is not ready", 8, 0, 3, false, 0},
      {"the mechanism has fewer seats than are open", 8, 4, 6, false, 4},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ScriptedRide* ride = Ride(c.seats, 12);
    ride->readySeats = c.mechanismSeats;
    MessageCounter out;
    out.Listen("GuestOutQueueEvent");
    std::vector<TestGuest*> line;
    for (int i = 0; i < c.standing; ++i) line.push_back(StandAt(ride, i));
    TestGuest* walker = c.oneWalking ? WalkingTo(ride, c.standing) : nullptr;

    // The check falls at about one second, so this run covers exactly one of them.
    host.RunFor(1.05);  // the first ride check

    ASSERT_EQ(static_cast<int>(ride->TempListGuest().size()), c.expectRiders);
    EXPECT_EQ(out.count(), c.expectRiders);
    EXPECT_EQ(ride->IsPlaying(), c.expectRiders > 0);
    for (int i = 0; i < c.expectRiders; ++i)
      EXPECT_EQ(ride->TempListGuest()[static_cast<size_t>(i)].Get(), line[static_cast<size_t>(i)]) << "in line order";
    if (c.expectRiders == 0) continue;
    // The others move up to the front, the walker behind them.
    std::vector<AbstractMovingObject*> waiting(line.begin() + c.expectRiders, line.end());
    if (walker) waiting.push_back(walker);
    // The new places are assigned in the tick itself, before anyone has walked. The run of 3 s
    // afterwards gives them time to arrive.
    for (size_t i = 0; i < waiting.size(); ++i) {
      EXPECT_EQ(ride->line()->slots[i]->movingObject.Get(), waiting[i]) << "place " << i;
      EXPECT_TRUE(ride->line()->slots[i]->isReserved);
    }
    EXPECT_FALSE(ride->line()->slots[waiting.size()]->movingObject.Alive());
    host.RunFor(3.0);
    EXPECT_EQ(Standing(ride), waiting) << "they stand in their new places";
    TearDown();
  }
}

// A visitor can lose its place at two points on the way in: while it waits at the ticket node and
// while it walks on from there. In both cases it must end up in the new place and not in the one
// it first set out for.
TEST_F(PlayCycleTest, AReorderedVisitorGoesToItsNewPlace) {
  struct Case {
    const char* name;
    bool reorderWhileWalking;  // else while it waits at the ticket node
  };
  for (const Case& c : {Case{"waiting at the ticket node", false}, Case{"walking to its place", true}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    ScriptedRide* ride = Ride(2, 4);
    TestGuest* a = StandAt(ride, 0);
    TestGuest* b = StandAt(ride, 1);
    MessageCounter paid;
    paid.Listen("GuestInQueueEventCINEMA");
    TestGuest* late = MakeGuest();
    ride->HandleGuestCome(late);
    // Places 0 and 1 are taken, so the newcomer is given place 2. Once the two riders have left,
    // it moves to place 0.
    EXPECT_EQ(late->destinationSlot, ride->line()->slots[2]);
    ASSERT_TRUE(host.RunUntil([&] { return paid.count() == 1; }, 5.0));
    if (c.reorderWhileWalking) {
      // The visitor first waits 0.7 s at the ticket node, so one second is enough to see it set
      // off.
      ASSERT_TRUE(host.RunUntil([&] { return late->isOnTheLine; }, 1.0));
    }

    // Called directly instead of waiting for a tick, so the re-order happens at the chosen point
    // of the walk.
    ride->Play();

    EXPECT_EQ(ride->TempListGuest().size(), 2u);
    EXPECT_EQ(ride->TempListGuest()[0].Get(), a);
    EXPECT_EQ(ride->TempListGuest()[1].Get(), b);
    EXPECT_EQ(late->destinationSlot, ride->line()->slots[0]);
    host.RunFor(4.0);
    EXPECT_TRUE(late->IsInLine());
    EXPECT_FALSE(late->isOnTheLine);
    EXPECT_EQ(Standing(ride), (std::vector<AbstractMovingObject*>{late}));
    EXPECT_LT(Math::Distance(late->transform()->position(), graph->GetNodePositon(kFirstQueueNode)), 0.2f);
    EXPECT_TRUE(AbstractContruction::CheckConditionOfSlot(*ride->line()->slots[2])) << "the first place it had is free";
    TearDown();
  }
}

// The order of admission matters: the place is reserved as the visitor is accepted, the ticket is
// paid on reaching the ticket node, and after the wait the visitor walks to its place.
TEST_F(PlayCycleTest, AdmissionPaysAtTheTicketNodeThenQueues) {
  for (bool vip : {false, true}) {
    SCOPED_TRACE(vip ? "VIP" : "normal");
    SetUp();
    ScriptedRide* ride = Ride(8, 4);
    Effects();
    MessageCounter atTicket, buy, inQueue;
    atTicket.Listen("GuestInQueueEventCINEMA");
    buy.Listen("BuyTicket_CINEMA");
    inQueue.Listen("GuestInQueueEvent");
    TestGuest* g = MakeGuest();
    g->vip = vip;
    ride->HandleGuestCome(g);
    // Reserved before anything is paid, so another visitor cannot be given the place while this
    // one is still walking.
    EXPECT_TRUE(ride->line()->slots[0]->isReserved);
    EXPECT_EQ(ride->line()->slots[0]->movingObject.Get(), g);

    ASSERT_TRUE(host.RunUntil([&] { return inQueue.count() == 1; }, 6.0));
    ASSERT_EQ(atTicket.count(), 1);
    ASSERT_EQ(buy.count(), 1);
    EXPECT_EQ(buy.times[0], atTicket.times[0]) << "the ticket is paid on arrival at the ticket node";
    // The pointer form of the cast gives null for another type instead of throwing. The payload
    // has to be a one-element tuple, the form in which the income component reads the VIP flag.
    auto flag = std::any_cast<std::tuple<bool>>(&buy.payloads[0]);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(std::get<0>(*flag), vip);
    ASSERT_EQ(Shown("MoneyFX").size(), 1u);
    EXPECT_EQ(Shown("MoneyFX")[0], graph->GetNodePositon(kTicketNode) + Vec3(0.f, 2.f, 0.f)) << "over the visitor";
    EXPECT_EQ(Sounds("coin fx 1"), 1);
    // A lower bound, because the walk to the place comes on top of the wait; the small margin
    // absorbs rounding.
    EXPECT_GE(inQueue.times[0] - atTicket.times[0], 0.7 - 1e-6) << "it waits 0.7 s at the ticket node";
    EXPECT_TRUE(g->IsInLine());
    EXPECT_TRUE(ride->line()->slots[0]->isObjectInNode);
    TearDown();
  }
}

// The queue has four places but two are unlocked, and both are taken. The visitor is passed back
// to the flow to find another game, without a destination slot left on it.
TEST_F(PlayCycleTest, AFullQueueHandsTheVisitorBack) {
  ScriptedRide* ride = Ride(8, 2, 4);
  StandAt(ride, 0);
  StandAt(ride, 1);
  EXPECT_FALSE(ride->CheckEmptySlotFromOutSide()) << "places 2 and 3 are locked";
  EXPECT_FLOAT_EQ(ride->GetRatioOfFreeSlot(), 0.f);
  TestGuest* g = MakeGuest();
  ride->HandleGuestCome(g);
  ASSERT_EQ(flow->nextGame.size(), 1u);
  EXPECT_EQ(flow->nextGame[0].guest.Get(), g);
  EXPECT_EQ(g->destinationSlot, nullptr);
}

// Locked places do not count: one taken out of four open leaves 75 percent. Measured against all
// six places it would be about 83.
TEST_F(PlayCycleTest, RatioOfFreePlacesCountsTheBoughtQueue) {
  ScriptedRide* ride = Ride(8, 4, 6);
  EXPECT_FLOAT_EQ(ride->GetRatioOfFreeSlot(), 100.f);
  StandAt(ride, 0);
  EXPECT_FLOAT_EQ(ride->GetRatioOfFreeSlot(), 75.f);
}

// Rider i leaves at 0.25 * i and the ride is idle after 0.25 * n. Four riders leave at 0, 0.25,
// 0.5 and 0.75 s, with the ride idle at 1.0 s. A rider that is gone keeps its turn: the others
// leave at 0, 0.5 and 0.75 s, and the idle time does not change.
TEST_F(PlayCycleTest, ReleaseOneRiderEveryQuarterSecond) {
  struct Case {
    const char* name;
    int riders;
    int goneBeforeRelease;  // index of a rider destroyed before the release, -1 for none
  };
  const Case cases[] = {{"four riders", 4, -1}, {"one rider", 1, -1}, {"a rider that is gone is skipped", 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ScriptedRide* ride = Ride(8, 8);
    std::vector<AbstractMovingObject*> bubbles;
    ConstructionHooks::showBubbleHappyAfterPlay = [&](AbstractMovingObject* g) { bubbles.push_back(g); };
    std::vector<TestGuest*> riders;
    for (int i = 0; i < c.riders; ++i) riders.push_back(StandAt(ride, i));
    ride->Play();
    ASSERT_EQ(static_cast<int>(ride->TempListGuest().size()), c.riders);
    if (c.goneBeforeRelease >= 0) {
      Destroy(riders[static_cast<size_t>(c.goneBeforeRelease)]->gameObject());
      // Lets the destruction take effect, so the ride meets a reference that is no longer alive.
      host.Step();
    }
    const double t0 = Time::timeAsDouble();
    ride->EndRide();
    // The first rider is let out at once, so a single rider is never seen waiting; with more, the
    // last one is still at the far position.
    if (c.riders > 1) {
      EXPECT_EQ(riders.back()->transform()->position(), AbstractPlayableConstruction::FarPosition)
          << "riders wait unseen until their turn";
    }
    host.RunUntil([&] { return !ride->IsPlaying(); }, 5.0);
    const double idleAt = Time::timeAsDouble() - t0;
    EXPECT_NEAR(idleAt, 0.25 * c.riders, kFrame) << "idle after the last wait";

    std::vector<TestGuest*> expected;
    std::vector<double> expectedTimes;
    for (int i = 0; i < c.riders; ++i)
      if (i != c.goneBeforeRelease) {
        expected.push_back(riders[static_cast<size_t>(i)]);
        expectedTimes.push_back(0.25 * i);
      }
    ASSERT_EQ(flow->afterRide.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(flow->afterRide[k].guest.Get(), expected[k]);
      EXPECT_NEAR(flow->afterRide[k].time - t0, expectedTimes[k], kFrame);
      EXPECT_EQ(flow->afterRide[k].position, graph->GetNodePositon(kExitNode)) << "shown at the exit";
      EXPECT_FALSE(expected[k]->IsInLine());
    }
    // The bubble is asked for once per release, not once per rider.
    ASSERT_EQ(bubbles.size(), 1u) << "one rider is asked for the happy bubble";
    EXPECT_TRUE(ride->TempListGuest().empty());
    TearDown();
  }
}

// The only rider disappears during the ride. The release must still run to its end, or the ride
// would stay in play and take no one else; 0.3 s covers the single turn of 0.25 s.
TEST_F(PlayCycleTest, ARideWithNobodyToReleaseEndsAtOnce) {
  ScriptedRide* ride = Ride(8, 8);
  bool bubble = false;
  ConstructionHooks::showBubbleHappyAfterPlay = [&](AbstractMovingObject*) { bubble = true; };
  StandAt(ride, 0);
  ride->Play();
  Destroy(ride->TempListGuest()[0].Get()->gameObject());
  host.Step();
  ride->EndRide();
  host.RunFor(0.3);
  EXPECT_FALSE(ride->IsPlaying());
  EXPECT_FALSE(bubble) << "the rider that was gone is not asked";
}

// A queue message opens exactly one place, the first that is locked, while a seating message is
// passed on to the ride. The attraction's name is the start of the message, which is why the WHEEL
// message changes nothing here.
TEST_F(PlayCycleTest, UpgradeTapsOpenOnePlaceAndAskForSeats) {
  // Made without Ride(), because that helper steps the host and the upgrade component has to be
  // attached before the first step.
  ScriptedRide* ride = MakeAttraction<ScriptedRide>(RideData(ConstructionType::CINEMA, 8, 2), 5);
  ride->gameObject()->AddComponent<GameInParkUpgrade>();
  host.Step();
  auto unlocked = [&] {
    int n = 0;
    for (const auto& s : ride->line()->slots) n += s->isLocked ? 0 : 1;
    return n;
  };
  EXPECT_EQ(unlocked(), 2);
  MessageBus::Current().Send("CINEMA" + ToString(UpgradeType::_UPGRADE_QUEUE));
  EXPECT_EQ(unlocked(), 3);
  EXPECT_FALSE(ride->line()->slots[2]->isLocked) << "the first locked place opens";
  EXPECT_TRUE(ride->line()->slots[3]->isLocked);
  MessageBus::Current().Send("CINEMA_UPGRADE_SEATING", 4);
  EXPECT_EQ(ride->seatUpgrades, 1);
  MessageBus::Current().Send("WHEEL_UPGRADE_QUEUE");
  EXPECT_EQ(unlocked(), 3) << "another attraction's tap";
}

// Adds models for levels 0, 5 and 10 to the resources. Their names carry the level, so a test can
// tell which one is up and whether an old one was left behind.
class ModelTest : public PlayCycleTest {
 protected:
  void SetUp() override {
    PlayCycleTest::SetUp();
    // Each model has a piece that shrinks away with the model's scale group.
    for (int level : {0, 5, 10}) {
      // The level is captured by value because the factory runs long after this loop has ended.
      Resources::Register("Models/Ride" + std::to_string(level), [level](Transform* parent) {
        GameObject* model = CreateObject("Model" + std::to_string(level), parent);
        GameObject* piece = CreateObject("Piece" + std::to_string(level), model->transform());
        model->AddComponent<ScaleEffectGroup>()->lstObject.emplace_back(piece);
        return model;
      });
    }
  }
  void TearDown() override {
    for (int level : {0, 5, 10}) Resources::Unregister("Models/Ride" + std::to_string(level));
    PlayCycleTest::TearDown();
  }
  // The level is stored before the attraction is made, and the table is handed over by the set-up
  // callback of MakeAttraction. The three table entries match the registered models.
  ScriptedRide* RideAtLevel(int level) {
    prefs.SetInt("LevelTicketPriceCINEMA", level);
    auto table = std::make_shared<ModelLevelDataScriptableObject>();
    table->_modelLevelDatas = {{0, "Models/Ride0"}, {5, "Models/Ride5"}, {10, "Models/Ride10"}};
    ScriptedRide* ride = MakeAttraction<ScriptedRide>(RideData(ConstructionType::CINEMA, 8, 4), 4,
                                              [&](ScriptedRide* r) { r->modelLevelDataScriptableObject = table; });
    host.Step();
    return ride;
  }
  // Objects already marked for destruction can still be listed in the world, so they are left out
  // of the count.
  static int Count(const std::string& name) {
    int n = 0;
    for (auto& o : World::Current().objects())
      if (o->name() == name && !o->destroyMarked()) ++n;
    return n;
  }
  std::string ModelName(ScriptedRide* r) { return r->currentModel() ? r->currentModel()->name() : "none"; }
};

// The model is the one with the highest table level that does not exceed the stored level: 4 still
// shows the model for 0, 7 the one for 5, and 12 the one for 10.
TEST_F(ModelTest, TheModelOfTheStoredLevel) {
  struct Case {
    int level;
    const char* model;
  };
  for (Case c : {Case{0, "Model0"}, Case{4, "Model0"}, Case{5, "Model5"}, Case{7, "Model5"}, Case{10, "Model10"},
                 Case{12, "Model10"}}) {
    SCOPED_TRACE(c.level);
    SetUp();
    ScriptedRide* ride = RideAtLevel(c.level);
    // The model appears after a delay of 1.6 s. The checks at 1.5 s and 1.7 s lie on either side
    // of it.
    ride->InitModel();
    host.RunFor(1.5);
    EXPECT_EQ(ModelName(ride), "none") << "the model comes 1.6 s later";
    host.RunFor(0.2);
    EXPECT_EQ(ModelName(ride), c.model);
    EXPECT_EQ(ride->currentModel()->transform()->parent(), ride->transform());
    TearDown();
  }
}

TEST_F(ModelTest, UpgradesSwapTheModelOnlyAtTheTableLevels) {
  ScriptedRide* ride = RideAtLevel(7);
  ride->InitModel();
  host.RunFor(1.7);
  GameObject* five = ride->currentModel();
  ASSERT_EQ(ModelName(ride), "Model5");
  Transform* piece = five->transform()->Find("Piece5");
  host.RunFor(1.2);  // popped in
  ASSERT_EQ(piece->localScale(), Vec3(1.f));

  MessageBus::Current().AddListener("CINEMA_UPGRADE_TICKET_PRICE_SUCCESS",
                                    [&](const Message& m) { ride->CallbackUpgradeSuccess(m); });
  // Level 8 has no entry of its own in the table, so the model for 5 stays at full size.
  MessageBus::Current().Send("CINEMA_UPGRADE_TICKET_PRICE_SUCCESS", 8);
  host.RunFor(2.0);
  EXPECT_EQ(ride->currentModel(), five) << "no model at level 8";
  EXPECT_EQ(piece->localScale(), Vec3(1.f));

  // The current model is cleared at once, while the old object lives on to shrink. The piece can
  // still be read after 1.2 s; by 1.7 s the old model is destroyed and the new one stands.
  MessageBus::Current().Send("CINEMA_UPGRADE_TICKET_PRICE_SUCCESS", 10);
  EXPECT_EQ(ride->currentModel(), nullptr);
  host.RunFor(1.2);
  EXPECT_EQ(piece->localScale(), Vec3(0.f)) << "the old model shrank away";
  host.RunFor(0.5);
  EXPECT_EQ(ModelName(ride), "Model10");
  EXPECT_EQ(Count("Model5"), 0) << "the old model is gone";
  EXPECT_EQ(Count("Model10"), 1);
}

// The second load comes 0.5 s after the first, inside the 1.6 s delay. It has to cancel the
// waiting load, otherwise the models for 5 and 10 would both appear.
TEST_F(ModelTest, TwoLevelUpsWithinTheDelayLeaveOneModel) {
  ScriptedRide* ride = RideAtLevel(0);
  ride->InitModel();
  host.RunFor(1.7);
  ASSERT_EQ(ModelName(ride), "Model0");
  ride->LoadModelLevel(5);
  host.RunFor(0.5);
  ride->LoadModelLevel(10);
  host.RunFor(3.0);
  EXPECT_EQ(ModelName(ride), "Model10");
  EXPECT_EQ(Count("Model0"), 0);
  EXPECT_EQ(Count("Model5"), 0) << "the newer load replaced the waiting one";
  EXPECT_EQ(Count("Model10"), 1);
}

// The attraction is destroyed after 0.5 s, before its model is due. The run goes on to 2.5 s, so a
// delay that outlived the attraction would have created the model by then.
TEST_F(ModelTest, DelaysEndWithTheAttraction) {
  ScriptedRide* ride = RideAtLevel(0);
  ride->InitModel();
  manager->playableConstructionInfos.push_back({"ride", Ref<AbstractPlayableConstruction>(ride)});
  ride->ActiveAndDeavtiveModelOnArea();
  host.RunFor(0.5);
  Destroy(ride->gameObject());
  host.RunFor(2.0);
  EXPECT_EQ(Count("Model0"), 0) << "no model appears for a gone attraction";
}

// Each call moves one entry on and wraps from the last to the first, so the fourth call shows the
// model for 0 again. The first call starts at the first entry, without InitModel. Every run is
// long enough for the swap to finish, which leaves a single model.
TEST_F(ModelTest, TheSceneBoundModelCycleStepsThroughTheTable) {
  ScriptedRide* ride = RideAtLevel(0);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    ride->LoadNextModel();
    host.RunFor(1.7);
    seen.push_back(ModelName(ride));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Model0", "Model5", "Model10", "Model0"}));
  EXPECT_EQ(Count("Model0") + Count("Model5") + Count("Model10"), 1);
}

// The level arrives as text, which is not accepted as a number: one error is logged and the stored
// level is used. The stored value is raised to 5 while the model for 0 stands, so the swap can
// only come from the preference.
TEST_F(ModelTest, ASuccessWithoutItsLevelUsesTheStoredLevel) {
  ScriptedRide* ride = RideAtLevel(0);
  ride->InitModel();
  host.RunFor(1.7);
  prefs.SetInt("LevelTicketPriceCINEMA", 5);
  LogCapture cap;
  MessageBus::Current().AddListener("CINEMA_UPGRADE_TICKET_PRICE_SUCCESS",
                                    [&](const Message& m) { ride->CallbackUpgradeSuccess(m); });
  MessageBus::Current().Send("CINEMA_UPGRADE_TICKET_PRICE_SUCCESS", std::string("5"));
  host.RunFor(1.7);
  EXPECT_EQ(cap.Count(LogLevel::Error, "without its level"), 1);
  EXPECT_EQ(ModelName(ride), "Model5");
}

}  // namespace
}  // namespace cretacea::test
