// Moving objects: the queued order, pending arrival actions, requests while standing, the per-frame
// walk (eased speed, speed factors, turning, arrival) and movers that die with a search pending.
#include "GraphKit.h"

#include "visitors/paths/AbstractMovingObject.h"

#include <functional>

namespace cretacea::test {
namespace {

// Walks plain movers over small graphs and compares what they did with what they were ordered to
// do. A request made while standing starts a path search in the graph; its answer fills the
// mover's waypoints, the per-frame update uses them up, and the end of the path runs the pending
// action and then a queued order. The fixture records both sides: Note writes the actions that ran
// into calls, and Walk writes the stops into arrivals. Nothing happens without host steps, so a
// test orders first and steps afterwards.
class TestMover : public AbstractMovingObject {};

// Nodes 0..4 on a square-ish loop, none on a straight line, so every arrival point tells which node.
const Vec3 kNode[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {-10, 0, 5}};

class MoverTest : public EngineFixture {
 public:
  // The base set-up comes first because the graph and the mover are created in the world it
  // prepares. The final step gives the mover one frame before the first order.
  void SetUp() override {
    EngineFixture::SetUp();
    GraphBuilder b;
    for (int i = 0; i < 5; ++i) b.Node(i, kNode[i]);
    b.Node(9, {50, 0, 50});  // reachable from nowhere
    // A closed ring, so each of the nodes 0 to 4 can be reached from each other one.
    b.Connect(0, 1).Connect(1, 2).Connect(2, 3).Connect(3, 4).Connect(4, 0);
    graph = b.Build();
    mover = MakeMover("Walker", kNode[0]);
    host.Step();
  }
  // The position is set before the component is added, so the mover never sees the default place.
  // The graph is assigned by hand.
  TestMover* MakeMover(const std::string& name, Vec3 at) {
    GameObject* go = CreateObject(name);
    go->transform()->SetPosition(at);
    auto* m = go->AddComponent<TestMover>();
    m->_graphway = graph;
    return m;
  }
  // The text is copied into the action, which may run many frames later; the fixture is captured
  // by pointer and must still be alive then.
  AbstractMovingObject::MoveAction Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // Brings the mover to where a new order is queued and not searched at once: waits for the path,
  // then walks three frames of it.
  void StepUntilFollowing() {
    ASSERT_TRUE(host.RunUntil([&] { return !mover->waypoints.empty(); }, 2.0));
    host.Step(3);
  }
  // Both halves are needed: a mover waiting for its search has no waypoints either, but it is not
  // finished.
  bool Idle() const { return mover->waypoints.empty() && graph->jobs().empty(); }
  // Walks until nothing is left to do; records where the mover stood still at the end of each path.
  void Walk(double maxSeconds = 30.0) {
    // The script may have left the mover already walking, so that path's end must count as well.
    bool following = !mover->waypoints.empty();
    for (double t = 0; t < maxSeconds; t += host.frameSeconds()) {
      host.Step();
      bool now = !mover->waypoints.empty();
      // Having points before the step and none after it means a path has just ended, and the place
      // is noted before the next path begins.
      if (following && !now) arrivals.push_back(NodeAt(mover->transform()->position()));
      following = now;
      // Asked only after a step, so a request made by an arrival action has entered the job list
      // by then.
      if (Idle()) return;
    }
    ADD_FAILURE() << "the mover never came to rest";
  }
  // Gives -1 for a place away from the nodes, which then fails the comparison of arrivals. The 0.1
  // allows for a mover that stops just short of the point.
  static int NodeAt(Vec3 p) {
    for (int i = 0; i < 5; ++i)
      if (Math::Distance(p, kNode[i]) < 0.1f) return i;
    return -1;
  }

  Graphway* graph = nullptr;
  TestMover* mover = nullptr;
  std::vector<std::string> calls;
  std::vector<int> arrivals;
};

TEST_F(MoverTest, MoveOrdersFollowTheQueueRules) {
  struct Case {
    const char* name;
    std::function<void(MoverTest&)> script;
    std::vector<std::string> calls;
    std::vector<int> arrivals;
  };
  const std::vector<Case> cases = {
      {"an order while following replaces the pending action and runs after the path",
       [](MoverTest& t) {
         t.mover->GotoPoint(2, t.Note("a"));
         t.StepUntilFollowing();
         // The path under way is not cut short: the mover still stops at 2, where "a" no longer
         // runs, and then goes on to 4.
         t.mover->GotoPoint(4, t.Note("b"));
       },
       {"b"}, {2, 4}},
      {"of three orders while following only the last is carried out",
       [](MoverTest& t) {
         t.mover->GotoPoint(2, t.Note("a"));
         t.StepUntilFollowing();
         // There is one place for a waiting order, and each new one overwrites it, so 1 and 3
         // never show up among the arrivals.
         t.mover->GotoPoint(1, t.Note("b"));
         t.mover->GotoPoint(3, t.Note("c"));
         t.mover->GotoPoint(4, t.Note("d"));
       },
       {"d"}, {2, 4}},
      {"an order to node 0 is carried out",
       [](MoverTest& t) {
         t.mover->GotoPoint(2, t.Note("a"));
         t.StepUntilFollowing();
         // Node 0 is a real target, so whether an order waits has to be kept apart from its
         // number, as HasOrder does.
         t.mover->GotoPoint(0, t.Note("zero"));
       },
       {"zero"}, {2, 0}},
      {"two requests while standing: the second path wins with the second action",
       [](MoverTest& t) {
         t.mover->GotoPoint(2, t.Note("a"));
         // No path is followed yet, so this is not queued but searched as well; the mover stops
         // once, at 4.
         t.mover->GotoPoint(4, t.Note("b"));
       },
       {"b"}, {4}},
      {"two requests while standing: the second without an action keeps the first one's",
       [](MoverTest& t) {
         t.mover->GotoPoint(2, t.Note("a"));
         // A null action here means "no new one" and leaves the pending action alone.
         t.mover->GotoPoint(4, nullptr);
       },
       {"a"}, {4}},
      {"an arrival action that moves on with its own action keeps that one pending",
       [](MoverTest& t) {
         t.mover->GotoPoint(2, [&t] {
           t.calls.push_back("a");
           // Set from inside the running action. Clearing the pending action after the call would
           // wipe out "b", so it has to be taken out before.
           t.mover->GotoPoint(4, t.Note("b"));
         });
       },
       {"a", "b"}, {2, 4}},
      {"an arrival action that moves on without an action is not run again",
       [](MoverTest& t) {
         t.mover->GotoPoint(2, [&t] {
           t.calls.push_back("a");
           // The same rule from the other side: if "a" were still pending while it runs, the null
           // would keep it and it would run again at 4.
           t.mover->GotoPoint(4, nullptr);
         });
       },
       {"a"}, {2, 4}},
      {"a path that ends runs its action, then the queued order",
       [](MoverTest& t) {
         t.mover->GotoPosition(kNode[1], t.Note("a"));
         t.StepUntilFollowing();
         t.mover->GotoPoint(3, t.Note("b"));  // queued: the pending "a" is dropped
       },
       {"b"}, {1, 3}},
  };
  for (const Case& c : cases) {
    calls.clear();
    arrivals.clear();
    // Each case starts at node 0 with empty records, whatever the one before left behind.
    mover->transform()->SetPosition(kNode[0]);
    c.script(*this);
    Walk();
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(arrivals, c.arrivals) << c.name;
    // Nothing may be left over: a forgotten order or action would show up in a later move.
    EXPECT_FALSE(mover->movingOrder().HasOrder) << c.name;
    EXPECT_FALSE(mover->OnCompleteMoveEventCurrent()) << c.name;
  }
}

TEST_F(MoverTest, NoPathLeavesTheMoverStandingWithItsActionPending) {
  LogCapture cap;
  mover->GotoPoint(9, Note("late"));
  host.Step(3);
  EXPECT_EQ(cap.Count(LogLevel::Info, "Path to target position not found! Walker ID: 9"), 1);
  EXPECT_TRUE(mover->waypoints.empty());
  EXPECT_EQ(mover->transform()->position(), kNode[0]);
  ASSERT_TRUE(mover->OnCompleteMoveEventCurrent());
  // The action outlives the failed search: this request brings none of its own, so "late" runs on
  // reaching node 1.
  mover->GotoPoint(1, nullptr);
  Walk();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
  EXPECT_EQ(arrivals, (std::vector<int>{1}));
}

TEST_F(MoverTest, AnOrderForANodeTheGraphLacksGetsNoPath) {
  LogCapture cap;
  mover->GotoPoint(123, Note("never"));
  host.Step(2);
  // Two lines for one request: the graph reports the unknown node as an error, and the mover then
  // reports the missing path as it does for an unreachable one.
  EXPECT_EQ(cap.Count(LogLevel::Error, "has no node 123"), 1);
  EXPECT_EQ(cap.Count(LogLevel::Info, "Path to target position not found! Walker ID: 123"), 1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(MoverTest, AMoverWithoutAGraphStaysAndSaysSo) {
  LogCapture cap;
  TestMover* lost = MakeMover("Lost", {0, 0, 0});
  // MakeMover has assigned the graph, so it is taken away again before the first request.
  lost->_graphway.Reset();
  lost->GotoPoint(1, Note("x"));
  lost->GotoPosition({1, 0, 0}, Note("y"));
  host.Step(2);
  EXPECT_EQ(cap.Count(LogLevel::Error, "\"Lost\" has no graph"), 2);
  // Unlike after a failed search, the action is not kept: the request was refused before anything
  // was stored.
  EXPECT_FALSE(lost->OnCompleteMoveEventCurrent());
}

TEST_F(MoverTest, TheWalkEasesItsSpeedAndAppliesEachWaypointsSpeedFactor) {
  // Drops the ring and the mover from SetUp; both fixture pointers dangle until they are assigned
  // again below.
  Engine::Reset();
  GraphBuilder b;
  b.Node(0, {0, 0, 0}).Node(1, {30, 0, 0}).Node(2, {30, 0, 30});
  // Two legs of equal length with the factors 2 and 0.5, so a difference in frames comes from the
  // factor and the easing alone.
  b.Connect(0, 1, GraphwayConnectionTypes::Bidirectional, 2.f);
  b.Connect(1, 2, GraphwayConnectionTypes::Bidirectional, 0.5f);
  graph = b.Build();
  mover = MakeMover("Walker", {0, 0, 0});
  std::vector<float> published;
  mover->realSpeed.Subscribe([&](const float& v) { published.push_back(v); });
  mover->GotoPoint(2, nullptr);
  const float dt = 1.f / 60.f;
  // The answer comes in the graph's update, before the mover's own: it walks in that very frame.
  host.Step();
  ASSERT_FALSE(mover->waypoints.empty());
  // Each frame closes 5/60, a twelfth, of the gap to 50: the first gives 4.17, the next 4.17 +
  // 45.83 / 12 = 7.99.
  float expectedSpeed = Math::Lerp(0.f, 50.f, dt * 5.f);
  ASSERT_FLOAT_EQ(mover->speed, expectedSpeed);
  int framesTowards1 = 0, framesTowards2 = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    const bool hadPath = !mover->waypoints.empty();
    // Copied before the step, because the step may remove this point on arrival.
    const GwWaypoint head = hadPath ? mover->waypoints.front() : GwWaypoint{};
    const Vec3 before = mover->transform()->position();
    host.Step();
    if (!hadPath) {
      // Having no points ends the loop only once the second leg was seen and no search is open.
      if (mover->waypoints.empty() && graph->jobs().empty() && framesTowards2 > 0) break;
      continue;
    }
    expectedSpeed = std::min(Math::Lerp(expectedSpeed, 50.f, dt * 5.f), 50.f);
    ASSERT_NEAR(mover->speed, expectedSpeed, 1e-3f);
    const float step = Math::Distance(before, mover->transform()->position());
    const float remaining = Math::Distance(before, head.position);
    // The mover never passes its point. At full speed a frame covers 50 x 2 / 60 = 1.67 on the
    // first leg and 0.42 on the second, or what is left if that is less.
    ASSERT_NEAR(step, std::min(remaining, dt * head.speed * expectedSpeed), 1e-3f);
    ASSERT_FLOAT_EQ(published.back(), head.speed * mover->speed);
    if (head.speed == 2.f) ++framesTowards1;
    if (head.speed == 0.5f) ++framesTowards2;
  }
  EXPECT_GT(framesTowards1, 5);
  EXPECT_GT(framesTowards2, framesTowards1);  // a quarter of the speed on an equal length
  EXPECT_LT(Math::Distance(mover->transform()->position(), {30, 0, 30}), 0.1f);
  // Standing means speed zero, and the subscribers must be told so too, or a walking animation fed
  // from it would go on.
  EXPECT_EQ(mover->speed, 0.f);
  EXPECT_EQ(published.back(), 0.f);
}

TEST_F(MoverTest, TopSpeedChangesActAtOnceAndZeroHoldsTheMoverOnItsPath) {
  mover->GotoPoint(2, nullptr);
  host.RunFor(0.5);
  ASSERT_GT(mover->speed, 10.f);
  // The easing only works upwards: a lower limit cuts the speed in the next frame, with no slowing
  // down.
  mover->SetSpeed(5.f);
  host.Step();
  EXPECT_FLOAT_EQ(mover->speed, 5.f);
  EXPECT_FLOAT_EQ(mover->GetCurrentSpeed(), 5.f);
  // Zero holds the mover without ending the path: its points stay and it publishes a speed of 0.
  mover->MAX_SPEED = 0.f;
  const Vec3 at = mover->transform()->position();
  host.Step(30);
  EXPECT_EQ(mover->transform()->position(), at);
  EXPECT_FALSE(mover->waypoints.empty());
  EXPECT_EQ(mover->realSpeed.Value(), 0.f);
  // Another part stops a mover on the spot by dropping its points.
  mover->waypoints.clear();
  host.Step();
  EXPECT_EQ(mover->speed, 0.f);
}

TEST_F(MoverTest, TheMoverTurnsTowardsItsNextPoint) {
  mover->GotoPoint(1, nullptr);  // along +x
  // An unturned mover looks along +z, so the angle to +x starts at about 90 degrees.
  float before = Math::Angle(mover->transform()->rotation(), Math::LookRotation({1, 0, 0}));
  host.RunFor(0.3);
  float after = Math::Angle(mover->transform()->rotation(), Math::LookRotation({1, 0, 0}));
  EXPECT_GT(before, 80.f);
  EXPECT_LT(after, before);
  EXPECT_GT(after, 0.f);  // gradually: speed x 0.5 x dt of the way per frame
}

TEST_F(MoverTest, ADestroyedMoverCancelsItsQueuedAndRunningSearches) {
  Engine::Reset();
  GraphBuilder b;
  graph = b.Chain(40).Build(1);  // one expansion per frame: searches take many frames
  host.Step();
  TestMover* first = MakeMover("First", {0, 0, 0});
  TestMover* second = MakeMover("Second", {0, 0, 0});
  TestMover* third = MakeMover("Third", {0, 0, 0});
  bool thirdArrived = false;
  // The order of the requests is the order of the queue: the first is being searched when its
  // mover is destroyed, the second is still waiting.
  first->GotoPoint(39, [] { ADD_FAILURE() << "a destroyed mover's action ran"; });
  second->GotoPoint(39, [] { ADD_FAILURE() << "a destroyed mover's action ran"; });
  third->GotoPoint(5, [&] { thirdArrived = true; });
  host.Step(3);
  ASSERT_NE(graph->activeJob(), nullptr);
  Destroy(first->gameObject());   // while its search runs
  Destroy(second->gameObject());  // while its search waits in the queue
  host.Step();
  // Both dropped searches end in their next step, so the third mover's search (6 expansions, one per
  // frame) starts two frames later; searching for the dead movers would take some 80 frames.
  int frames = 0;
  // The limit of 40 frames lies below the 80 that two full searches would need, so a missing
  // cancel fails quickly.
  while (third->waypoints.empty() && frames < 40) {
    host.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 9);
  ASSERT_TRUE(host.RunUntil([&] { return thirdArrived; }, 10.0));
  // No job of the destroyed movers may stay behind in the graph.
  EXPECT_TRUE(graph->jobs().empty());
}

}  // namespace
}  // namespace cretacea::test
