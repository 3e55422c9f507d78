// Wandering: legs to random nodes with a pause at each, its two hooks, and restarts after the wanderer
// or its mover is gone.
#include "GraphKit.h"

#include "visitors/paths/AbstractMovingObject.h"
#include "visitors/paths/RandomMoveGraphaway.h"

namespace cretacea::test {
namespace {

class Walker : public AbstractMovingObject {};

class WandererTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    // One test calls SetUp again halfway through, so the times recorded for the earlier wanderer
    // must go, or they would count as legs of the new one.
    moves.clear();
    stays.clear();
    GraphBuilder b;
    b.Node(0, {0, 0, 0}).Node(1, {8, 0, 0}).Node(2, {8, 0, 8}).Node(3, {0, 0, 8});
    b.Connect(0, 1).Connect(1, 2).Connect(2, 3).Connect(3, 0);
    graph = b.Build();
    GameObject* go = CreateObject("Dino");
    mover = go->AddComponent<Walker>();
    mover->_graphway = graph;
    wanderer = go->AddComponent<RandomMoveGraphaway>();
    wanderer->abstractMovingObject = mover;
    wanderer->OnMove = [this] { moves.push_back(Time::timeAsDouble()); };
    wanderer->OnStayDelayToNextMove = [this] {
      stays.push_back(Time::timeAsDouble());
      // A pause may begin only at a node: the corners lie 8 apart, so a mover halted midway along
      // an edge would be 4 from the nearest one.
      EXPECT_LT(Math::Distance(mover->transform()->position(),
                               graph->GetNodePositon(graph->ClosestNodeID(mover->transform()->position()))),
                0.1f);
    };
  }
  Graphway* graph = nullptr;
  Walker* mover = nullptr;
  RandomMoveGraphaway* wanderer = nullptr;
  std::vector<double> moves, stays;
};

TEST_F(WandererTest, PausesAtEveryNodeAndFiresEachHookOncePerLeg) {
  host.RunFor(40.0);
  ASSERT_GE(stays.size(), 6u);
  // Each leg records a move and then a stay, so the run ends either in a pause (equal counts) or
  // on the way (one more move). This also keeps stays[i] valid in the loop below.
  ASSERT_TRUE(moves.size() == stays.size() || moves.size() == stays.size() + 1);
  EXPECT_EQ(wanderer->_graphway.Get(), graph);  // taken from the mover
  for (size_t i = 0; i + 1 < moves.size(); ++i) {
    EXPECT_LE(moves[i], stays[i]);
    // The fixture sets no delay, so 2 seconds is the default pause; the next leg starts on a
    // frame, hence the slack of one frame at 60 per second.
    EXPECT_NEAR(moves[i + 1] - stays[i], 2.0, 1.0 / 60.0 + 1e-6) << "leg " << i;
  }
}

TEST_F(WandererTest, TheNodeIsDrawnUniformlyFromTheWholeGraph) {
  host.Step();
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 400; ++i) ++seen[size_t(graph->nodes.IndexOf(wanderer->GetRandomNode()))];
  // With 4 nodes, 400 draws give about 100 each; chance spreads that by about 9, so 60 catches a
  // skewed draw and hardly ever fails a uniform one.
  for (int n : seen) EXPECT_GT(n, 60);
}

TEST_F(WandererTest, ARestartAfterTheMoverOrTheWandererIsGoneDoesNothing) {
  for (bool destroyMover : {true, false}) {
    SetUp();
    wanderer->SetDelayPerNode(3.f);
    // The object must go during a pause, while the next leg is pending; the 6 seconds run
    // afterwards outlast the 3 second pause.
    ASSERT_TRUE(host.RunUntil([&] { return !stays.empty(); }, 20.0));
    const size_t legs = moves.size();
    if (destroyMover) Destroy(mover);
    else Destroy(wanderer);
    host.RunFor(6.0);
    EXPECT_EQ(moves.size(), legs) << (destroyMover ? "mover" : "wanderer");
  }
}

TEST_F(WandererTest, WithoutGraphOrMoverNothingMovesAndBindingLaterStartsAtOnce) {
  // The fixture's wanderer writes to the same list, so it has to be out of the way before the idle
  // one is watched.
  Engine::Reset();
  moves.clear();
  GraphBuilder b;
  b.Node(0, {0, 0, 0}).Node(1, {5, 0, 0}).Connect(0, 1);
  graph = b.Build();
  GameObject* go = CreateObject("Idle");
  auto* idle = go->AddComponent<RandomMoveGraphaway>();
  idle->OnMove = [this] { moves.push_back(Time::timeAsDouble()); };
  host.RunFor(1.0);
  EXPECT_TRUE(moves.empty());

  mover = CreateObject("Later")->AddComponent<Walker>();
  mover->_graphway = graph;
  idle->SetAbstractMoving(mover);
  EXPECT_EQ(idle->_graphway.Get(), graph);
  idle->SetObjectAndDelay(mover, 0.5f);
  // No frame has run since the binding, so the two calls together must start exactly one leg.
  EXPECT_EQ(moves.size(), 1u);
  EXPECT_FLOAT_EQ(idle->delayNextNode, 0.5f);
  host.RunFor(5.0);
  EXPECT_GT(moves.size(), 2u);
}


// A wanderer added and set going while play runs gets its Start a frame later: that must not send it on
// a second leg, or it would walk two interleaved routes.
TEST_F(WandererTest, AWandererSetGoingAtRunTimeWalksOneRoute) {
  host.Step();
  GameObject* go = CreateObject("Figure");
  auto* walker = go->AddComponent<Walker>();
  walker->_graphway = graph;
  auto* late = go->AddComponent<RandomMoveGraphaway>();
  int legs = 0;
  late->OnMove = [&] { ++legs; };
  late->SetAbstractMoving(walker);
  late->Move();
  host.Step(2);
  EXPECT_EQ(legs, 1);
  EXPECT_FALSE(walker->movingOrder().HasOrder) << "no second leg queued behind the first";
}

TEST_F(WandererTest, StopEndsTheWanderingAndMoveStartsItAgain) {
  ASSERT_TRUE(host.RunUntil([&] { return !stays.empty(); }, 20.0));
  wanderer->Stop();
  mover->StopMoving();
  const size_t legs = moves.size();
  const Vec3 at = mover->transform()->position();
  host.RunFor(8.0);
  EXPECT_EQ(moves.size(), legs) << "the pause under way started no leg";
  EXPECT_LT(Math::Distance(mover->transform()->position(), at), 1e-4f);
  EXPECT_FALSE(wanderer->IsWandering());
  wanderer->Move();
  host.RunFor(8.0);
  // Move accounts for one leg by itself; a further one shows that the pauses lead on to new legs
  // again.
  EXPECT_GT(moves.size(), legs + 1);
}

}  // namespace
}  // namespace cretacea::test
