// The entrance booths: the line an arriving visitor gets, the booths opened at start and by a build,
// the check-in countdown with the free check-in boost and check-in time changes, and the line moving up.
#include "RoadKit.h"
#include "constructions/ContructionCountDown.h"
#include "constructions/EntranceTicketsUpgrade.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/TicketEntrance.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "visitors/GuestManager.h"
#include "visitors/Line.h"
#include "visitors/Slot.h"

#include <cmath>
#include <tuple>

namespace cretacea::test {
namespace {

const std::string kBarrier = "Tests/Road/Barrier";

class TicketEntranceTest : public RoadTest {
 protected:
  // Templates are registered apart from the world, so this one is removed by hand, as the base
  // fixture does with its own. Tests that call TearDown in a loop run it once more at the end,
  // when the template is already gone.
  void TearDown() override {
    Resources::Unregister(kBarrier);
    RoadTest::TearDown();
  }

  // An entrance of `lines` lines of `places`; `stored` booths bought (none stored: the default).
  TicketEntrance* MakeEntrance(int lines, int places, int stored = -1, int perMinute = 20) {
    // Table tests call MakeEntrance repeatedly on one fixture object, and the old pointers belong
    // to a world that has been torn down.
    widgets.clear();
    // The store has data for four booths no matter how many lines are built. A booth's time is 60
    // / perMinute seconds, so the default of 20 gives 3 s.
    MakeStore(4, perMinute);
    // Set as play sets it: a count the store could not hold (none, more than the data's booths) reaches
    // the entrance only this way.
    if (stored >= 0) GameDataManager::SetCurrentAmountEntranceTicket(stored);
    MakeFootpath(lines, places);
    MakePools();
    Resources::Register(kBarrier, [](Transform* parent) { return CreateObject("Barrier", parent); });
    BuildScope build;
    CreateObject("PlayableContructionManager")->AddComponent<PlayableContructionManager>();
    flow = CreateObject("GuestManager")->AddComponent<GuestManager>();
    flow->goAwayNode = NodeIdData{kFootExit};
    GameObject* go = CreateObject("TicketEntrance");
    auto* e = go->AddComponent<TicketEntrance>();
    e->barrierPrefab = kBarrier;
    e->_preNodeOfTicketEntrance = NodeIdData{kPreNode};
    for (int l = 0; l < lines; ++l) {
      SlotIDDataList data;
      // Places are listed head first, so slots[0] is the place at the booth. The tests rely on
      // this order whenever they look at the head.
      for (int i = 0; i < places; ++i) data.slotDataList.push_back(LineNode(l, i));
      data.isClosed = l > 0;
      e->slotIdDataLists.push_back(data);
      GameObject* at = CreateObject("BarrierPos" + std::to_string(l));
      // The barrier stands beyond the head on the same z as its line. With three places the head
      // is at x = 2 + 3 = 5 and the barrier at x = 8.
      at->transform()->SetPosition({8, 0, 2.f * float(l)});
      e->ticketBarrierPositions.emplace_back(at->transform());
      auto* widget = CreateObject("Cooldown" + std::to_string(l))->AddComponent<CooldownUI>();
      widgets.push_back(widget);
      e->_cooldownUis.emplace_back(widget);
      GameObject* fx = CreateObject("FreeCheckinFx" + std::to_string(l));
      // The effects start switched off, so the number of active ones later tells how many booths
      // were opened.
      fx->SetActive(false);
      e->fxFreeCheckin.emplace_back(fx);
    }
    go->AddComponent<EntranceTicketsUpgrade>();
    entrance = e;
    return e;
  }

  std::shared_ptr<Line> LineOf(int l) const { return entrance->lines()[static_cast<size_t>(l)]; }

  // A visitor standing at a place, the way the visitor flow leaves it on arrival.
  Guest* Stand(int l, int place) {
    // The steps follow a real arrival: the place is reserved, then marked as reached, then the
    // visitor is flagged as in line and the line counts it. The visitor is spawned right on the
    // place's node, so no walking time enters the measurements.
    std::shared_ptr<Line> line = LineOf(l);
    std::shared_ptr<Slot> slot = line->slots[static_cast<size_t>(place)];
    Guest* g = SpawnGuest(footpath->GetNodePositon(slot->nodeId));
    slot->Reserve(Ref<AbstractMovingObject>(g));
    slot->Arrive();
    g->SetIsInLine(true);
    line->GuestJoined();
    return g;
  }

  // A place promised to a visitor still on its way (reserved, not yet in the node).
  void Reserve(int l, int place) {
    // The visitor is spawned at the footpath's origin and never sent off, so the place stays
    // promised. It lowers the free places without adding to the visitors counted in the line.
    std::shared_ptr<Line> line = LineOf(l);
    std::shared_ptr<Slot> slot = line->slots[static_cast<size_t>(place)];
    slot->Reserve(Ref<AbstractMovingObject>(SpawnGuest()));
  }

  // Where a place is in the entrance: line and place, or (-1, -1).
  std::pair<int, int> Where(const std::shared_ptr<Slot>& slot) const {
    // Slots are compared by pointer, so the result names the very place the entrance handed out. A
    // null slot matches none of them and ends up as (-1, -1).
    for (size_t l = 0; l < entrance->lines().size(); ++l)
      for (size_t i = 0; i < entrance->lines()[l]->slots.size(); ++i)
        if (entrance->lines()[l]->slots[i] == slot) return {int(l), int(i)};
    return {-1, -1};
  }

  TicketEntrance* entrance = nullptr;
  GuestManager* flow = nullptr;
  std::vector<CooldownUI*> widgets;
};

TEST_F(TicketEntranceTest, AnArrivingVisitorGetsTheOpenLineWithTheMostFreePlaces) {
  struct Case {
    const char* name;
    int stored;                 // booths open
    std::vector<int> reserved;  // places already promised, per line, from the head
    std::pair<int, int> expected;
  };
  const Case cases[] = {
      {"no open line", 0, {}, {-1, -1}},
      {"one line: its first free place", 1, {2}, {0, 2}},
      {"equal free places: the earlier line", 2, {1, 1}, {0, 1}},
      {"the later line with strictly more free places", 2, {2, 1}, {1, 1}},
      {"three lines, the last one freest", 3, {1, 1, 0}, {2, 0}},
      {"every open line full", 2, {3, 3}, {-1, -1}},
      {"a closed line is never offered, even when empty", 1, {3}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    MakeEntrance(4, 3, c.stored);
    // The stored booths open during this step, so it has to come before places are reserved and
    // the entrance is asked.
    host.Step();
    for (size_t l = 0; l < c.reserved.size(); ++l)
      for (int i = 0; i < c.reserved[l]; ++i) Reserve(int(l), i);
    EXPECT_EQ(Where(entrance->GetEmptySlotOnGround()), c.expected);
    TearDown();
  }
}

TEST_F(TicketEntranceTest, StoredBoothsOpenAtStartAndBuildsOpenTheNext) {
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    int opened;
    int errors;
  };
  const Case cases[] = {
      {"nothing stored: the first booth", -1, 1, 0},
      {"three booths bought", 3, 3, 0},
      {"more booths stored than lines: what exists opens", 6, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    MessageCounter queue3;
    LogCapture cap;
    MakeEntrance(4, 2, c.stored);
    queue3.Listen("UpdateQueueTicketEntrance3");
    host.Step();
    // One second gives the barriers of the opened booths time to shrink to zero before their scale
    // is checked.
    host.RunFor(1.0);
    EXPECT_EQ(cap.Count(LogLevel::Error, "entrance booths are stored"), c.errors);
    ASSERT_EQ(static_cast<int>(entrance->contructionCountDowns().size()), c.opened);
    int active = 0;
    for (auto& fx : entrance->fxFreeCheckin) active += fx->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, c.opened);
    for (int l = 0; l < 4; ++l) {
      const bool open = l < c.opened;
      EXPECT_EQ(LineOf(l)->isClosed, !open) << "line " << l;
      // A closed line shows 0 free places although its two places are empty, so it can never look
      // like the freest one.
      EXPECT_EQ(LineOf(l)->currentAvailableSlot.Value(), open ? 2 : 0) << "line " << l;
      EXPECT_EQ(LineOf(l)->slots[0]->isLocked, !open) << "line " << l;
      if (open) {
        EXPECT_EQ(LineOf(l)->index, l);
      }
      // The barrier of an open booth has shrunk away.
      EXPECT_FLOAT_EQ(entrance->barriers()[size_t(l)]->transform()->localScale().x, open ? 0.f : 1.f) << "line " << l;
    }

    // The build button opens the next booth, with the next number, until every booth is open.
    MessageBus::Current().Send(EntranceTicketsUpgrade::kBuildNewTicket);
    // One stored booth becomes two and three become four, while four stay four because no further
    // line exists.
    const int afterBuild = std::min(c.opened + 1, 4);
    EXPECT_EQ(static_cast<int>(entrance->contructionCountDowns().size()), afterBuild);
    if (c.opened < 4) {
      EXPECT_FALSE(LineOf(c.opened)->isClosed);
      EXPECT_EQ(LineOf(c.opened)->index, c.opened);
    }
    EXPECT_EQ(queue3.count(), afterBuild == 4 ? 1 : 0) << "line 3 reports its visitors once it is open";
    TearDown();
  }
}

TEST_F(TicketEntranceTest, TheHeadVisitorChecksInWhenTheBoothsTimeIsUp) {
  for (bool vip : {false, true}) {
    SCOPED_TRACE(vip ? "VIP" : "normal visitor");
    SetUp();
    MessageCounter tickets;
    MessageCounter queue0;
    MakeEntrance(2, 3);
    tickets.Listen("BuyTicket_ENTRANCE_TICKETS");
    queue0.Listen("UpdateQueueTicketEntrance0");
    host.Step();
    Guest* first = Stand(0, 0);
    first->SetIsVipGuest(vip);
    // An unusual speed is set on purpose, so the later check proves that checking in resets it.
    first->MAX_SPEED = 99.f;
    Guest* second = Stand(0, 1);
    // The time is taken before the step in which the booth notices its visitor, hence the
    // tolerance of two frames.
    const double t0 = Time::timeAsDouble();
    host.Step();
    ASSERT_TRUE(widgets[0]->isCooldowning) << "the booth's timer runs";
    EXPECT_GT(widgets[0]->fill(), 0.99f) << "from full";
    EXPECT_FLOAT_EQ(widgets[0]->_duration, 3.f) << "60 / 20 check-ins per minute";

    host.RunUntil([&] { return tickets.count() == 1; }, 5.0);
    ASSERT_EQ(tickets.count(), 1);
    EXPECT_NEAR(tickets.times[0] - t0, 3.0, 2 * kFrame);
    // The payload is a tuple holding one bool. any_cast needs exactly this type and would throw
    // for a plain bool.
    EXPECT_EQ(std::any_cast<std::tuple<bool>>(tickets.payloads[0]), std::tuple<bool>(vip));
    EXPECT_FALSE(first->IsInLine());
    EXPECT_FLOAT_EQ(first->MAX_SPEED, EconomyManager::GetSpeedMove(true)) << "back to the normal walking speed";
    // The second visitor was moved up to the head and is not counted twice.
    EXPECT_EQ(LineOf(0)->slots[0]->movingObject.Get(), second);
    // Two visitors took two of three places and one has left, which makes one waiting and two
    // free. The second visitor's move to the head must leave both numbers alone.
    EXPECT_EQ(LineOf(0)->currentGuestInQueue.Value(), 1);
    EXPECT_EQ(LineOf(0)->currentAvailableSlot.Value(), 2);
    EXPECT_EQ(std::any_cast<int>(queue0.payloads.back()), 1);

    // It checks in one booth time after it has reached the head.
    host.RunUntil([&] { return LineOf(0)->slots[0]->isObjectInNode; }, 2.0);
    const double arrived = Time::timeAsDouble();
    host.RunUntil([&] { return tickets.count() == 2; }, 5.0);
    ASSERT_EQ(tickets.count(), 2);
    EXPECT_NEAR(tickets.times[1] - arrived, 3.0, 3 * kFrame);
    EXPECT_EQ(LineOf(0)->currentGuestInQueue.Value(), 0);
    EXPECT_EQ(LineOf(0)->currentAvailableSlot.Value(), 3);
    TearDown();
  }
}

TEST_F(TicketEntranceTest, FreeCheckInDuringACountdownLetsTheHeadThroughAtOnce) {
  MessageCounter tickets;
  MakeEntrance(1, 3);
  tickets.Listen("BuyTicket_ENTRANCE_TICKETS");
  host.Step();
  Stand(0, 0);
  Guest* second = Stand(0, 1);
  host.Step();
  // About 1 s of the 3 s countdown has passed, so the boost arrives while the timer is still
  // running.
  host.RunFor(1.0);
  ASSERT_EQ(tickets.count(), 0);
  const double boostAt = Time::timeAsDouble();
  // Setting the flag notifies the booth directly. No frame passes before the count is checked, and
  // so the ticket's time can be compared exactly.
  Common::IsBoostFreeCheckIn.Set(true);
  ASSERT_EQ(tickets.count(), 1) << "the head pays at once";
  EXPECT_DOUBLE_EQ(tickets.times[0], boostAt);
  EXPECT_FALSE(widgets[0]->isCooldowning) << "the widget is hidden";
  EXPECT_FLOAT_EQ(widgets[0]->fill(), 1.f);

  // The next head pays in the frame its arrival is seen, without widget or wait.
  host.RunUntil([&] { return tickets.count() == 2; }, 2.0);
  ASSERT_EQ(tickets.count(), 2);
  EXPECT_FALSE(widgets[0]->isCooldowning) << "no timer while the free check-in runs";
  EXPECT_FALSE(second->IsInLine());
  // The cancelled countdown does not check anyone in when its time would have run out.
  Stand(0, 0);
  // The wait of 3 s that follows covers both the end of the cancelled countdown and a whole new
  // one, so a leftover timer would show up as a fourth ticket.
  host.RunUntil([&] { return tickets.count() == 3; }, 1.0);
  host.RunFor(3.0);
  EXPECT_EQ(tickets.count(), 3);

  // Without the boost the booth waits again.
  Common::IsBoostFreeCheckIn.Set(false);
  // The head place is free again because the third visitor has checked in, so a new one can stand
  // there and wait the full 3 s.
  Stand(0, 0);
  const double t0 = Time::timeAsDouble();
  host.RunUntil([&] { return tickets.count() == 4; }, 5.0);
  EXPECT_NEAR(tickets.times.back() - t0, 3.0, 2 * kFrame);
}

TEST_F(TicketEntranceTest, FreeCheckInWithNobodyAtTheHeadOnlyHidesTheWidget) {
  MessageCounter tickets;
  // The boost is on before the entrance exists, so the booths have to pick it up when they open
  // instead of through a change of the flag.
  Common::IsBoostFreeCheckIn.Set(true);
  MakeEntrance(2, 2, 2);
  tickets.Listen("BuyTicket_ENTRANCE_TICKETS");
  host.Step();
  EXPECT_EQ(tickets.count(), 0);
  EXPECT_FALSE(widgets[0]->isCooldowning);
  EXPECT_FALSE(widgets[1]->isCooldowning);
  EXPECT_TRUE(entrance->contructionCountDowns()[0]->IsBoosting());
}

TEST_F(TicketEntranceTest, ACheckInTimeChangedDuringACountdownAppliesFromTheNextVisitor) {
  MessageCounter tickets;
  MakeEntrance(1, 3);
  tickets.Listen("BuyTicket_ENTRANCE_TICKETS");
  host.Step();
  Stand(0, 0);
  Stand(0, 1);
  const double t0 = Time::timeAsDouble();
  host.Step();
  host.RunFor(1.0);
  // Both values travel as text and are parsed by the receiver. The new time can be read back at
  // once, while the countdown already running still ends after 3 s.
  MessageBus::Current().Send("UpgradeEntrance", StringMap{{"indexBuilding", "0"}, {"duration", "1.5"}});
  EXPECT_FLOAT_EQ(entrance->contructionCountDowns()[0]->TimeCountDown(), 1.5f);
  host.RunUntil([&] { return tickets.count() == 1; }, 5.0);
  EXPECT_NEAR(tickets.times[0] - t0, 3.0, 2 * kFrame) << "the countdown under way keeps its length";
  // The second countdown is again timed from arrival at the head. It is the first to start after
  // the change and so lasts 1.5 s.
  host.RunUntil([&] { return LineOf(0)->slots[0]->isObjectInNode; }, 2.0);
  const double arrived = Time::timeAsDouble();
  host.RunUntil([&] { return tickets.count() == 2; }, 5.0);
  EXPECT_NEAR(tickets.times[1] - arrived, 1.5, 3 * kFrame);
  EXPECT_FLOAT_EQ(widgets[0]->_duration, 1.5f) << "the second visitor's timer ran the new time";
}

TEST_F(TicketEntranceTest, ABadCheckInTimeChangeIsLoggedAndIgnored) {
  struct Case {
    const char* name;
    std::any payload;
    float line0;
    float line1;
    int errors;
  };
  const float d = 3.f;
  // Four lines exist but two booths are open, so number 2 names a real line and is still refused.
  // Text that is no number is treated differently in the two fields: as a booth number it means
  // booth 0 without an error, as a duration it is an error.
  const Case cases[] = {
      {"a good change", StringMap{{"indexBuilding", "1"}, {"duration", "2.5"}}, d, 2.5f, 0},
      {"a booth number that does not parse counts as booth 0", StringMap{{"indexBuilding", "x"}, {"duration", "2"}},
       2.f, d, 0},
      {"a booth that is not open", StringMap{{"indexBuilding", "2"}, {"duration", "2"}}, d, d, 1},
      {"a negative booth", StringMap{{"indexBuilding", "-1"}, {"duration", "2"}}, d, d, 1},
      {"a duration that does not parse", StringMap{{"indexBuilding", "0"}, {"duration", "fast"}}, d, d, 1},
      {"a zero duration", StringMap{{"indexBuilding", "0"}, {"duration", "0"}}, d, d, 1},
      {"a negative duration", StringMap{{"indexBuilding", "0"}, {"duration", "-2"}}, d, d, 1},
      {"an infinite duration", StringMap{{"indexBuilding", "0"}, {"duration", "inf"}}, d, d, 1},
      {"a duration that is no number", StringMap{{"indexBuilding", "0"}, {"duration", "nan"}}, d, d, 1},
      {"no payload", std::any{}, d, d, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    MakeEntrance(4, 2, 2);
    host.Step();
    // Capturing starts after the entrance is up, so just the messages caused by this change are
    // counted.
    LogCapture cap;
    MessageBus::Current().Send("UpgradeEntrance", c.payload);
    // Both open booths are checked, so a change that lands on the wrong one is noticed as well.
    EXPECT_FLOAT_EQ(entrance->contructionCountDowns()[0]->TimeCountDown(), c.line0);
    EXPECT_FLOAT_EQ(entrance->contructionCountDowns()[1]->TimeCountDown(), c.line1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "UpgradeEntrance"), c.errors);
    TearDown();
  }
}

TEST_F(TicketEntranceTest, ArrivingVisitorsFillTheLinesAndAllCheckIn) {
  MessageCounter tickets;
  // Sixty check-ins per minute make one second per visitor, which keeps the run short.
  MakeEntrance(2, 2, 2, 60);
  tickets.Listen("BuyTicket_ENTRANCE_TICKETS");
  host.Step();
  std::vector<Guest*> guests;
  for (int i = 0; i < 3; ++i) {
    guests.push_back(SpawnGuest());
    flow->GuestGoToTicketEntrance(guests.back());
  }
  // Each one asks on arrival at the gathering node: line 0, then line 1 (more free), then line 0 (tie).
  host.RunUntil([&] { return LineOf(0)->currentAvailableSlot.Value() + LineOf(1)->currentAvailableSlot.Value() == 1; },
                5.0);
  EXPECT_EQ(LineOf(0)->currentAvailableSlot.Value(), 0);
  EXPECT_EQ(LineOf(1)->currentAvailableSlot.Value(), 1);
  host.RunUntil([&] { return tickets.count() == 3; }, 10.0);
  EXPECT_EQ(tickets.count(), 3);
  // After the last ticket both lines must be back to two free places and nobody waiting, which
  // shows that places given up by check-ins and by moving up are returned exactly once.
  for (int l = 0; l < 2; ++l) {
    EXPECT_EQ(LineOf(l)->currentAvailableSlot.Value(), 2);
    EXPECT_EQ(LineOf(l)->currentGuestInQueue.Value(), 0);
  }
  for (Guest* g : guests) EXPECT_FALSE(g->IsInLine());
}

}  // namespace
}  // namespace cretacea::test
