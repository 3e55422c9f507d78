// Navigation graphs: building from authoring objects, the answers of the search, its answer frames,
// and the heap search checked against the plain list search on many random graphs.
#include "GraphKit.h"
#include "PlainListSearch.h"

#include "visitors/paths/PathSearch.h"

#include <random>

namespace cretacea::test {
namespace {

using Type = GraphwayConnectionTypes;

// Follows a navigation graph from its authoring objects to the answered path. GraphBuilder lays
// out nodes and connections, Build turns them into a Graphway, and requests made through Ask or
// AskNode are queued and answered by callback while the host steps frames. The tests check three
// things about an answer: its waypoints, the speed at each of them, and the exact frame in which
// it comes. At the end, random graphs are searched both by the graph's own search and by a plain
// list search, which must agree step by step.
std::vector<int> Ids(const Graphway& g) {
  std::vector<int> ids;
  for (const GwNode& n : g.nodes) ids.push_back(n.nodeID);
  return ids;
}

std::vector<Vec3> Positions(const std::vector<GwWaypoint>& path) {
  std::vector<Vec3> out;
  for (auto& w : path) out.push_back(w.position);
  return out;
}

std::vector<float> Speeds(const std::vector<GwWaypoint>& path) {
  std::vector<float> out;
  for (auto& w : path) out.push_back(w.speed);
  return out;
}

class GraphwayTest : public EngineFixture {
 protected:
  // Asks for a path by position and steps until the answer arrives.
  Answer Ask(Graphway* g, Vec3 from, Vec3 to, int maxFrames = 50) {
    Answer a;
    g->PathFindWithPos(from, to, a.Callback());
    // The callback writes into the local answer, so maxFrames has to cover the whole search: the
    // answer must arrive before this function returns.
    for (int i = 0; i < maxFrames && !a.called; ++i) host.Step();
    return a;
  }
  Answer AskNode(Graphway* g, Vec3 from, int node, int maxFrames = 50) {
    Answer a;
    g->PathFind(from, node, a.Callback());
    for (int i = 0; i < maxFrames && !a.called; ++i) host.Step();
    return a;
  }
};

// ---- Building ------------------------------------------------------------------------------------

TEST_F(GraphwayTest, BuildKeepsChildOrderReplacesRepeatedIdsInPlaceAndRemovesAuthoringObjects) {
  GraphBuilder b;
  // Id 2 comes twice. The later child brings its own position and rotation but takes over the slot
  // of the earlier one, so the order is 7, 2, 9 and not 7, 9, 2.
  b.Node(7, {0, 0, 0}).Node(2, {1, 0, 0}).Node(9, {2, 0, 0}).Node(2, {5, 5, 5}, Math::Euler(0, 90, 0));
  Graphway* g = b.Build();
  EXPECT_EQ(Ids(*g), (std::vector<int>{7, 2, 9}));
  const GwNode* n2 = g->nodes.Find(2);
  ASSERT_NE(n2, nullptr);
  EXPECT_EQ(n2->position, Vec3(5, 5, 5));
  EXPECT_LT(Math::Angle(n2->Quaternion, Math::Euler(0, 90, 0)), 0.01f);
  EXPECT_EQ(Graphway::instance(), g);

  ASSERT_NE(World::Current().Find("Nodes"), nullptr);  // removed at the end of the frame
  host.Step();
  EXPECT_EQ(World::Current().Find("Nodes"), nullptr);
  EXPECT_EQ(World::Current().Find("Connections"), nullptr);
  // The graph holds its own copy of the nodes, so they outlive the authoring objects.
  EXPECT_EQ(g->nodes.size(), 3u);
}

TEST_F(GraphwayTest, ConnectionsFollowTheirTypeAndSubnodesAreReversedForTheWayBack) {
  GraphBuilder b;
  b.Node(1, {0, 0, 0}).Node(2, {10, 0, 0}).Node(3, {0, 0, 10});
  b.Connect(1, 2, Type::Bidirectional, 1.5f, false, {{2, 0, 1}, {5, 0, 2}, {8, 0, 1}});
  b.Connect(1, 3, Type::UnidirectionalAToB);
  // From B to A means from 3 to 2 here. The connection is also disabled, yet it is stored and can
  // be found, so it can be enabled later.
  b.Connect(2, 3, Type::UnidirectionalBToA, 0.5f, true);
  Graphway* g = b.Build();

  const GwConnection* ab = g->nodes.Find(1)->FindConnection(2);
  const GwConnection* ba = g->nodes.Find(2)->FindConnection(1);
  ASSERT_TRUE(ab && ba);
  EXPECT_EQ(ab->subnodes, (std::vector<Vec3>{{2, 0, 1}, {5, 0, 2}, {8, 0, 1}}));
  EXPECT_EQ(ba->subnodes, (std::vector<Vec3>{{8, 0, 1}, {5, 0, 2}, {2, 0, 1}}));
  EXPECT_FLOAT_EQ(ba->speedWeight, 1.5f);
  EXPECT_NE(g->nodes.Find(1)->FindConnection(3), nullptr);
  EXPECT_EQ(g->nodes.Find(3)->FindConnection(1), nullptr);
  EXPECT_EQ(g->nodes.Find(2)->FindConnection(3), nullptr);
  const GwConnection* cb = g->nodes.Find(3)->FindConnection(2);
  ASSERT_NE(cb, nullptr);
  EXPECT_TRUE(cb->disabled);
  // Length through the bend points.
  float expected = Math::Distance({0, 0, 0}, {2, 0, 1}) + Math::Distance({2, 0, 1}, {5, 0, 2}) +
                   Math::Distance({5, 0, 2}, {8, 0, 1}) + Math::Distance({8, 0, 1}, {10, 0, 0});
  // The four legs are about 2.24, 3.16, 3.16 and 2.24, together 10.8, while the straight line
  // between the nodes is 10.
  EXPECT_FLOAT_EQ(g->CalculatePathLength(1, 2), expected);
}

TEST_F(GraphwayTest, ASecondConnectionBetweenTheSamePairOverwritesTheFirstInPlace) {
  GraphBuilder b;
  b.Node(1, {0, 0, 0}).Node(2, {1, 0, 0}).Node(3, {2, 0, 0});
  b.Connect(1, 2, Type::Bidirectional, 1.f);
  b.Connect(1, 3);
  // This one runs only from 1 to 2, so it replaces that direction alone; the way back keeps the
  // weight of the first connection.
  b.Connect(1, 2, Type::UnidirectionalAToB, 3.f, true, {{0.5f, 0, 1}});
  Graphway* g = b.Build();
  const auto& out = g->nodes.Find(1)->connections();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].connectedNodeID, 2);  // kept its place
  EXPECT_FLOAT_EQ(out[0].speedWeight, 3.f);
  EXPECT_TRUE(out[0].disabled);
  EXPECT_EQ(out[0].subnodes.size(), 1u);
  EXPECT_FLOAT_EQ(g->nodes.Find(2)->FindConnection(1)->speedWeight, 1.f);  // the way back is untouched
}

TEST_F(GraphwayTest, MissingAuthoringChildrenLogTheirErrorAndLeaveAnEmptyGraph) {
  struct Case {
    bool nodes, connections;
    const char* error;
  } cases[] = {{false, true, "Missing Graphway child object 'Nodes'."},
               {true, false, "Missing Graphway child object 'Connections'."}};
  for (const Case& c : cases) {
    // Each case needs its own engine, so that neither the graph nor the authoring objects of the
    // case before are still around.
    Engine::Reset();
    LogCapture cap;
    GraphBuilder b("Graph", c.nodes, c.connections);
    if (c.nodes) b.Node(0, {0, 0, 0}).Node(1, {1, 0, 0});
    Graphway* g = b.Build();
    EXPECT_EQ(cap.Count(LogLevel::Error, c.error), 1) << c.error;
    EXPECT_EQ(cap.Errors(), 1);
    // One missing child is enough to leave the graph empty: when only the connections are absent,
    // the two authored nodes are not taken over either.
    EXPECT_TRUE(g->nodes.empty());
    EXPECT_EQ(g->ClosestNodeID({0, 0, 0}), -1);

    Answer byPos = Ask(g, {0, 0, 0}, {1, 0, 0});
    // Even an empty graph calls back, with no path. A caller that waits for its answer is not left
    // hanging.
    EXPECT_TRUE(byPos.called);
    EXPECT_FALSE(byPos.path);
    Answer byId = AskNode(g, {0, 0, 0}, 1);
    EXPECT_TRUE(byId.called);
    EXPECT_FALSE(byId.path);
    EXPECT_EQ(cap.Count(LogLevel::Error, "has no node 1"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "Missing Graphway"), 1);  // once, at creation
  }
}

TEST_F(GraphwayTest, BadAuthoredNumbersAreLoggedAndMadeHarmless) {
  LogCapture cap;
  GraphBuilder b;
  // The last node carries id -1, the value ClosestNodeID returns when there is no node, so it is
  // logged and left out.
  b.Node(0, {0, 0, 0}).Node(1, {1, 0, 0}).Node(2, {2, 0, 0}).Node(-1, {3, 0, 0});
  b.Connect(0, 1, Type::Bidirectional, 0.f);   // free connection: disabled
  b.Connect(1, 2, Type::Bidirectional, -2.f);  // runs backwards: disabled
  b.Connect(0, 42);                           // names a node the graph lacks: skipped
  b.Connect(0, 2, Type::Bidirectional, 1.f);
  Graphway* g = b.Build(0);
  // A limit of 0 is raised to 1, the smallest count of expansions after which a search can yield.
  EXPECT_EQ(g->pathfindFrameLimit, 1);
  EXPECT_EQ(cap.Count(LogLevel::Error, "pathfindFrameLimit 0"), 1);
  // Each bad connection is reported once, not once per direction, although both are bidirectional.
  EXPECT_EQ(cap.Count(LogLevel::Error, "speed weight"), 2);
  EXPECT_EQ(cap.Count(LogLevel::Error, "names node 42"), 1);
  EXPECT_EQ(cap.Count(LogLevel::Error, "has no node id"), 1);
  EXPECT_EQ(Ids(*g), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(g->nodes.Find(0)->FindConnection(1)->disabled);
  EXPECT_TRUE(g->nodes.Find(2)->FindConnection(1)->disabled);
  // Node 0 keeps the disabled connection to 1 and the good one to 2. The one to node 42 is not
  // stored at all.
  EXPECT_EQ(g->nodes.Find(0)->connections().size(), 2u);

  // Node 1 is out of reach; node 2 is reached over the good connection.
  EXPECT_FALSE(AskNode(g, {0, 0, 0}, 1).path);
  auto to2 = AskNode(g, {0, 0, 0}, 2);
  ASSERT_TRUE(to2.path);
  // The target appears twice: once as the node reached, once as the requested end, which for a
  // request by node id is the node's own position.
  EXPECT_EQ(Positions(*to2.path), (std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}}));
  // Re-enabling a connection whose weight is unusable keeps it out of searches.
  g->nodes.Find(0)->EnableConnection(1);
  EXPECT_TRUE(g->nodes.Find(0)->FindConnection(1)->disabled);
  // An unusable weight set at run time disables a connection that was good until then, as it does
  // for an authored one.
  g->nodes.Find(0)->SetConnectionSpeedWeight(2, -1.f);
  EXPECT_TRUE(g->nodes.Find(0)->FindConnection(2)->disabled);
}

// ---- Answers -------------------------------------------------------------------------------------

TEST_F(GraphwayTest, PathsFollowTheSearchRules) {
  // Positions are listed as the answer gives them: the start node (not the requested start), then
  // bend points and nodes on the way, the target node, and last the requested end.
  struct Case {
    const char* name;
    std::function<void(GraphBuilder&)> graph;
    Vec3 from, to;
    std::optional<std::vector<Vec3>> positions;  // none: no path
    // Each waypoint carries the weight of the connection that leads to it; the first and the last
    // point have 1.
    std::vector<float> speeds;
  };
  const Vec3 s1{2, 0, 1}, s2{5, 0, 2}, s3{8, 0, 1};
  // The bend points are not symmetric in x, so the search from node 2 shows whether they come back
  // in reverse order.
  auto bent = [=](GraphBuilder& b) {
    b.Node(1, {0, 0, 0}).Node(2, {10, 0, 0}).Connect(1, 2, Type::Bidirectional, 1.f, false, {s1, s2, s3});
  };
  // Two equal ways from S to T, through A (above) and B (below); which is opened first decides.
  auto diamond = [](bool aFirst) {
    return [aFirst](GraphBuilder& b) {
      b.Node(0, {0, 0, 0}).Node(1, {5, 0, 5}).Node(2, {5, 0, -5}).Node(3, {10, 0, 0});
      // Both ways are about 14.1 long, so only the order of the connections leaving node 0 can
      // decide between them.
      if (aFirst) b.Connect(0, 1).Connect(0, 2);
      else b.Connect(0, 2).Connect(0, 1);
      b.Connect(1, 3).Connect(2, 3);
    };
  };
  // Node 1 to node 2 directly only the other way; the long way round through node 3.
  auto oneWay = [](GraphBuilder& b) {
    // The way round through node 3 is about 41 long against 10 for the direct one, so it is taken
    // only when the direct one may not be used.
    b.Node(1, {0, 0, 0}).Node(2, {10, 0, 0}).Node(3, {5, 0, 20});
    b.Connect(1, 2, Type::UnidirectionalBToA).Connect(1, 3).Connect(3, 2);
  };
  const std::vector<Case> cases = {
      {"same start and target node", [](GraphBuilder& b) { b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}).Connect(0, 1); },
       {0.2f, 0, 0}, {0.5f, 0, 0.3f}, std::vector<Vec3>{{0, 0, 0}, {0.5f, 0, 0.3f}}, {1, 1}},
      {"subnodes forward", bent, {0, 0, 0}, {10, 0, 0},
       std::vector<Vec3>{{0, 0, 0}, s1, s2, s3, {10, 0, 0}, {10, 0, 0}}, {1, 1, 1, 1, 1, 1}},
      {"subnodes back", bent, {10, 0, 0}, {0, 0, 0},
       std::vector<Vec3>{{10, 0, 0}, s3, s2, s1, {0, 0, 0}, {0, 0, 0}}, {1, 1, 1, 1, 1, 1}},
      {"one-way used its way", oneWay, {10, 0, 0}, {0, 0, 0},
       std::vector<Vec3>{{10, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {1, 1, 1}},
      {"one-way not used against it", oneWay, {0, 0, 0}, {10, 0, 0},
       std::vector<Vec3>{{0, 0, 0}, {5, 0, 20}, {10, 0, 0}, {10, 0, 0}}, {1, 1, 1, 1}},
      {"disabled only way", [](GraphBuilder& b) {
         b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}).Connect(0, 1, Type::Bidirectional, 1.f, true);
       }, {0, 0, 0}, {10, 0, 0}, std::nullopt, {}},
      {"disabled shortcut avoided", [](GraphBuilder& b) {
         b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}).Node(2, {5, 0, 30});
         b.Connect(0, 1, Type::Bidirectional, 1.f, true).Connect(0, 2).Connect(2, 1);
       }, {0, 0, 0}, {10, 0, 0}, std::vector<Vec3>{{0, 0, 0}, {5, 0, 30}, {10, 0, 0}, {10, 0, 0}}, {1, 1, 1, 1}},
      {"equal cost: A opened first", diamond(true), {0, 0, 0}, {10, 0, 0},
       std::vector<Vec3>{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {10, 0, 0}}, {1, 1, 1, 1}},
      {"equal cost: B opened first", diamond(false), {0, 0, 0}, {10, 0, 0},
       std::vector<Vec3>{{0, 0, 0}, {5, 0, -5}, {10, 0, 0}, {10, 0, 0}}, {1, 1, 1, 1}},
      {"speed factors", [=](GraphBuilder& b) {
         // The bend point and node 1 are reached at weight 2 and node 2 at 0.5, which gives 1, 2,
         // 2, 0.5, 1 with the two outer points.
         b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}).Node(2, {20, 0, 0});
         b.Connect(0, 1, Type::Bidirectional, 2.f, false, {s1}).Connect(1, 2, Type::Bidirectional, 0.5f);
       }, {0, 0, 0}, {20, 0, 0.5f}, std::vector<Vec3>{{0, 0, 0}, s1, {10, 0, 0}, {20, 0, 0}, {20, 0, 0.5f}},
       {1, 2, 2, 0.5f, 1}},
      {"a dearer direct way loses to a faster detour", [](GraphBuilder& b) {
         // Length over weight gives 10 / 0.5 = 20 for the direct way and about 11.7 / 2 = 5.8 for
         // the detour, so the longer way wins.
         b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}).Node(2, {5, 0, 3});
         b.Connect(0, 1, Type::Bidirectional, 0.5f).Connect(0, 2, Type::Bidirectional, 2.f);
         b.Connect(2, 1, Type::Bidirectional, 2.f);
       }, {0, 0, 0}, {10, 0, 0}, std::vector<Vec3>{{0, 0, 0}, {5, 0, 3}, {10, 0, 0}, {10, 0, 0}}, {1, 2, 2, 1}},
      {"nothing connected", [](GraphBuilder& b) { b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}); },
       {0, 0, 0}, {10, 0, 0}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    Engine::Reset();
    GraphBuilder b;
    c.graph(b);
    Graphway* g = b.Build();
    Answer a = Ask(g, c.from, c.to);
    ASSERT_TRUE(a.called) << c.name;
    // Both sides must agree on whether there is a path before either optional is read below; the
    // cases without a path end at the next line.
    ASSERT_EQ(a.path.has_value(), c.positions.has_value()) << c.name;
    if (!a.path) continue;
    EXPECT_EQ(Positions(*a.path), *c.positions) << c.name;
    EXPECT_EQ(Speeds(*a.path), c.speeds) << c.name;
  }
}

TEST_F(GraphwayTest, NearestNodeTiesGoToTheEarlierNodeInMapOrder) {
  GraphBuilder b;
  b.Node(5, {-1, 0, 0}).Node(3, {1, 0, 0}).Node(8, {0, 0, 1}).Node(4, {0, 3, 0});
  Graphway* g = b.Build();
  // Nodes 5, 3 and 8 are all 1 away, and 5 wins by being authored first, not by its id. Node 4
  // straight above is 3 away, so height counts in the distance.
  EXPECT_EQ(g->ClosestNodeID({0, 0, 0}), 5);
  EXPECT_EQ(g->ClosestNodeID({0.9f, 0, 0}), 3);
  EXPECT_EQ(g->ClosestNodeID({0.5f, 0, 0.5f}), 3);  // 3 and 8 tie; 3 comes first
  EXPECT_EQ(g->ClosestNodeID({0, 10, 0}), 4);
}

TEST_F(GraphwayTest, ClampedRequestsEndAtTheTargetNode) {
  GraphBuilder b;
  b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}).Connect(0, 1);
  Graphway* g = b.Build();
  Answer a;
  // The last argument clamps the path. The requested end (10, 0, 2) is dropped and the target node
  // is not repeated, leaving two waypoints instead of three.
  g->PathFindWithPos({0, 0, 0}, {10, 0, 2}, a.Callback(), true);
  host.Step();
  ASSERT_TRUE(a.path);
  EXPECT_EQ(Positions(*a.path), (std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}}));
}

TEST_F(GraphwayTest, ARequestForANodeTheGraphLacksIsLoggedAndAnsweredWithNoPathInItsTurn) {
  GraphBuilder b;
  Graphway* g = b.Chain(3).Build();
  LogCapture cap;
  Answer first, missing, last;
  g->PathFind({0, 0, 0}, 2, first.Callback());
  g->PathFind({0, 0, 0}, 77, missing.Callback());
  g->PathFind({0, 0, 0}, 1, last.Callback());
  EXPECT_EQ(cap.Count(LogLevel::Error, "has no node 77"), 1);
  EXPECT_FALSE(missing.called);  // not answered inside the request
  // Three frames for three requests: the one without a target still uses up its own turn, so it is
  // answered between the other two.
  host.Step(3);
  EXPECT_TRUE(first.path);
  ASSERT_TRUE(missing.called);
  EXPECT_FALSE(missing.path);
  EXPECT_TRUE(last.path);
  EXPECT_LT(first.frame, missing.frame);
  EXPECT_LT(missing.frame, last.frame);
  // Asking for the position of an unknown node gives the zero vector and logs the same message,
  // hence the count of two below. A zero result alone does not tell a missing node from one at the
  // origin.
  EXPECT_EQ(g->GetNodePositon(77), Vec3(0.f));
  EXPECT_EQ(cap.Count(LogLevel::Error, "has no node 77"), 2);
}

TEST_F(GraphwayTest, ConnectionEditsTakeEffectOnTheNextSearch) {
  // A straight way 0-1-2 and a detour 0-3-2.
  GraphBuilder b;
  // The straight way is 20 long, the detour about 25.6, so with equal weights the search goes
  // through node 1.
  b.Node(0, {0, 0, 0}).Node(1, {10, 0, 0}).Node(2, {20, 0, 0}).Node(3, {10, 0, 8});
  b.Connect(0, 1).Connect(1, 2).Connect(0, 3).Connect(3, 2);
  Graphway* g = b.Build(1);  // one expansion per frame, so a search spans frames
  host.Step();
  // A path with one node between start and target has four points, as the target node and the
  // requested end both count. The second point names the way taken; (-1, -1, -1) stands for no
  // path or another length and matches no node.
  auto via = [&](const Answer& a) { return a.path && a.path->size() == 4 ? a.path->at(1).position : Vec3(-1.f); };
  EXPECT_EQ(via(AskNode(g, {0, 0, 0}, 2)), Vec3(10, 0, 0));
  // Only the direction from 1 to 2 is disabled. The search can still enter node 1 but finds no way
  // on from there.
  g->nodes.Find(1)->DisableConnection(2);
  EXPECT_EQ(via(AskNode(g, {0, 0, 0}, 2)), Vec3(10, 0, 8));
  g->nodes.Find(1)->EnableConnection(2);
  // Both legs of the detour need the new weight. At 4 it costs about 25.6 / 4 = 6.4 against 20 for
  // the straight way.
  g->nodes.Find(0)->SetConnectionSpeedWeight(3, 4.f);
  g->nodes.Find(3)->SetConnectionSpeedWeight(2, 4.f);
  EXPECT_EQ(via(AskNode(g, {0, 0, 0}, 2)), Vec3(10, 0, 8));  // the faster way wins
  g->nodes.Find(0)->RemoveConnection(3);
  EXPECT_EQ(via(AskNode(g, {0, 0, 0}, 2)), Vec3(10, 0, 0));

  // An edit while a search runs leaves that search alone.
  Answer running;
  g->PathFind({0, 0, 0}, 2, running.Callback());
  host.Step();
  // With one expansion per frame the search is now certainly under way, which the edit on the next
  // line relies on.
  ASSERT_FALSE(running.called);
  g->nodes.Find(1)->DisableConnection(2);
  host.Step(10);
  EXPECT_EQ(via(running), Vec3(10, 0, 0));
  // A new search sees both edits: the way through node 1 is disabled and the detour was removed
  // above, so nothing is left.
  EXPECT_FALSE(AskNode(g, {0, 0, 0}, 2).path);

  // A node added later is searched through too.
  g->nodes.InsertOrReplace(GwNode(7, {10, 0, -8}, Math::Identity()));
  // AddConnection adds one direction only, so the new node needs one connection leading in and one
  // leading out.
  g->nodes.Find(0)->AddConnection(7, false, 1.f, {});
  g->nodes.Find(7)->AddConnection(2, false, 1.f, {});
  EXPECT_EQ(via(AskNode(g, {0, 0, 0}, 2)), Vec3(10, 0, -8));
}

// ---- Answer frames -------------------------------------------------------------------------------

TEST_F(GraphwayTest, SearchesYieldEveryFrameLimitExpansions) {
  struct Case {
    int chain;      // nodes in a line: the search from one end to the other expands them all
    int limit;
    // This is the chain length divided by the limit, rounded down. An exact multiple costs a frame
    // more: 99 nodes at limit 100 answer in the starting frame, 100 nodes one frame later, and 6
    // nodes at limit 3 take two extra frames.
    int extraFrames;  // frames after the one in which the search starts
  } cases[] = {{1, 100, 0}, {99, 100, 0}, {100, 100, 1}, {101, 100, 1}, {200, 100, 2},
               {250, 100, 2}, {5, 1, 5}, {6, 3, 2}};
  for (const Case& c : cases) {
    Engine::Reset();
    GraphBuilder b;
    Graphway* g = b.Chain(c.chain).Build(c.limit);
    host.Step();  // the graph is running
    Answer a;
    g->PathFind({0, 0, 0}, c.chain - 1, a.Callback());
    int64_t requested = Time::frameCount();
    for (int i = 0; i < 10 && !a.called; ++i) host.Step();
    ASSERT_TRUE(a.called) << c.chain;
    ASSERT_TRUE(a.path) << c.chain;
    // One waypoint for each node plus the requested end. A chain of one has the same node as start
    // and target and gives two points.
    EXPECT_EQ(a.path->size(), size_t(c.chain) + 1) << c.chain;
    // A request is first worked on in the frame after it was made, so the extra frames count from
    // requested + 1.
    EXPECT_EQ(a.frame - (requested + 1), c.extraFrames) << "chain " << c.chain << " limit " << c.limit;
  }
}

TEST_F(GraphwayTest, AGraphStartsOneJobPerFrameInRequestOrder) {
  GraphBuilder b;
  Graphway* g = b.Chain(150).Build();
  host.Step();
  Answer a1, a2, a3, a4;
  g->PathFind({0, 0, 0}, 3, a1.Callback());
  g->PathFind({0, 0, 0}, 5, a2.Callback());
  g->PathFind({0, 0, 0}, 149, a3.Callback());  // 150 expansions: two frames
  g->PathFind({0, 0, 0}, 1, a4.Callback());
  // Requests only queue; no search has begun before the next frame.
  EXPECT_EQ(g->jobs().size(), 4u);
  const int64_t f = Time::frameCount() + 1;
  host.Step(6);
  EXPECT_EQ(a1.frame, f);
  EXPECT_EQ(a2.frame, f + 1);
  // The third job starts at f + 2 and needs one more frame for its 150 expansions, which also
  // moves the fourth back to f + 4.
  EXPECT_EQ(a3.frame, f + 3);
  EXPECT_EQ(a4.frame, f + 4);
  EXPECT_TRUE(g->jobs().empty());
  EXPECT_EQ(g->activeJob(), nullptr);
}

TEST_F(GraphwayTest, AnswersMayQueueNewRequestsAndSearchesOfTwoGraphsInterleave) {
  GraphBuilder b1("G1");
  Graphway* g1 = b1.Chain(250).Build();
  GraphBuilder b2("G2");
  Graphway* g2 = b2.Chain(120).Build();
  host.Step();
  Answer chained, other;
  Answer first;
  g1->PathFind({0, 0, 0}, 10, [&](std::optional<std::vector<GwWaypoint>> p) {
    // The answer is recorded first, then the next request is queued from inside the callback,
    // while the graph is still delivering the first result.
    first.Callback()(std::move(p));
    g1->PathFind({0, 0, 0}, 249, chained.Callback());
  });
  g2->PathFind({0, 0, 0}, 119, other.Callback());
  const int64_t f = Time::frameCount() + 1;
  host.Step(5);
  EXPECT_EQ(first.frame, f);
  // The second graph starts in frame f as well and needs one extra frame for 120 nodes, so the
  // graphs do not wait for each other.
  EXPECT_EQ(other.frame, f + 1);
  // Queued in frame f, the chained search starts at f + 1 and takes two extra frames for its 250
  // nodes.
  EXPECT_EQ(chained.frame, f + 3);
  ASSERT_TRUE(chained.path);
  EXPECT_EQ(chained.path->size(), 251u);
}

TEST_F(GraphwayTest, ADeactivatedGraphStartsItsInterruptedSearchAgainWhenBack) {
  GraphBuilder b;
  Graphway* g = b.Chain(250).Build();
  host.Step();
  Answer a;
  g->PathFind({0, 0, 0}, 249, a.Callback());
  host.Step();
  // Makes sure that the search is cut off halfway and not still waiting in the queue.
  ASSERT_NE(g->activeJob(), nullptr);
  g->gameObject()->SetActive(false);
  host.Step(5);
  EXPECT_FALSE(a.called);
  g->gameObject()->SetActive(true);
  const int64_t f = Time::frameCount() + 1;
  host.Step(5);
  ASSERT_TRUE(a.called);
  // Two extra frames are the full cost of 250 expansions, so the work done before the graph was
  // switched off is not carried over.
  EXPECT_EQ(a.frame, f + 2);
  EXPECT_TRUE(a.path);
}

// ---- Against the plain list search ---------------------------------------------------------------

// Random graphs on a coarse lattice, so that equal costs and equal distances are common.
struct RandomGraph {
  struct Conn {
    int a, b;
    Type type;
    float weight;
    bool disabled;
    std::vector<Vec3> bends;
  };
  std::vector<std::pair<int, Vec3>> nodes;
  std::vector<Conn> conns;
};

RandomGraph MakeRandomGraph(std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  RandomGraph r;
  // This is the number of draws, not of nodes: ids may repeat, so the built graph can have fewer.
  const int n = pick(1, 40);
  for (int i = 0; i < n; ++i) {
    int id = pick(0, 60);  // repeats replace earlier nodes
    r.nodes.push_back({id, Vec3(float(pick(0, 6)), float(pick(0, 1)), float(pick(0, 6)))});
  }
  const int m = pick(0, n * 3);
  // Half of the entries are 1, which keeps equal costs frequent among the random connections.
  const float weights[] = {1.f, 1.f, 1.f, 0.5f, 2.f, 1.5f};
  for (int i = 0; i < m; ++i) {
    RandomGraph::Conn c;
    // Ends are taken from the drawn ids, so each names a node in the graph. Both may be the same
    // node, and a pair may be drawn again, which replaces the earlier connection.
    c.a = r.nodes[size_t(pick(0, n - 1))].first;
    c.b = r.nodes[size_t(pick(0, n - 1))].first;
    c.type = static_cast<Type>(pick(0, 2));
    c.weight = weights[pick(0, 5)];
    c.disabled = pick(0, 9) == 0;
    // About one connection in five gets one to three bend points; the others are straight.
    int bends = pick(0, 4) == 0 ? pick(1, 3) : 0;
    for (int k = 0; k < bends; ++k) c.bends.push_back(Vec3(float(pick(0, 6)), 0.f, float(pick(0, 6))));
    r.conns.push_back(c);
  }
  return r;
}

Graphway* BuildRandom(const RandomGraph& r, int limit) {
  GraphBuilder b;
  for (auto& [id, p] : r.nodes) b.Node(id, p);
  for (auto& c : r.conns) b.Connect(c.a, c.b, c.type, c.weight, c.disabled, c.bends);
  return b.Build(limit);
}

TEST_F(GraphwayTest, HeapSearchExpandsExactlyLikeThePlainListSearch) {
  // A fixed seed repeats the same run, so the graph and query numbers printed on failure lead back
  // to the case. All draws share one generator, so adding or removing a draw changes everything
  // after it.
  std::mt19937 rng(20240611);
  auto coord = [&] { return std::uniform_real_distribution<float>(-1.f, 7.f)(rng); };
  int compared = 0, found = 0;
  for (int graph = 0; graph < 400; ++graph) {
    Engine::Reset();
    RandomGraph r = MakeRandomGraph(rng);
    Graphway* g = BuildRandom(r, 100);
    PathSearch search;
    for (int q = 0; q < 12; ++q) {
      // Half the queries from and to lattice points, where ties are everywhere.
      Vec3 from = q % 2 ? Vec3(coord(), 0.f, coord()) : Vec3(float(rng() % 7), 0.f, float(rng() % 7));
      Vec3 to = q % 2 ? Vec3(coord(), 0.f, coord()) : Vec3(float(rng() % 7), 0.f, float(rng() % 7));
      PlainSearchResult plain = PlainListSearch(g->nodes, from, to);
      // The start and target nodes are compared first, since the order of expansion means nothing
      // if the two searches run between different nodes.
      ASSERT_EQ(g->ClosestNodeID(from), plain.start);
      ASSERT_EQ(g->ClosestNodeID(to), plain.target);
      // The heap search works on positions in the node map and not on ids, so ids are translated
      // here and back again when the trace is recorded.
      search.Begin(g->nodes, g->nodes.IndexOf(plain.start), g->nodes.IndexOf(plain.target));
      std::vector<int> expanded;
      bool hit = false;
      while (search.HasOpen() && !hit) {
        // The target counts as expanded too, because the node is recorded after the hit is known.
        // A search without a path ends when nothing is open.
        hit = search.ExpandNext();
        expanded.push_back(g->nodes.AtIndex(size_t(search.currentIndex())).nodeID);
      }
      // Comparing the full order is stricter than comparing paths: a tie broken differently shows
      // up even when both searches end with the same route.
      ASSERT_EQ(expanded, plain.expanded) << "graph " << graph << " query " << q;
      ASSERT_EQ(hit, plain.path.has_value());
      ++compared;
      found += hit;
      // Edit a connection now and then, as the game may between searches.
      if (rng() % 3 == 0 && !g->nodes.empty()) {
        GwNode& n = g->nodes.AtIndex(rng() % g->nodes.size());
        // The other node may be the same one or one without a connection to it, so edits that name
        // an absent connection are tried as well. The queries that follow on this graph see the
        // result.
        const int other = g->nodes.AtIndex(rng() % g->nodes.size()).nodeID;
        switch (rng() % 6) {
          case 0: n.DisableConnection(other); break;
          case 1: n.EnableConnection(other); break;
          case 2: n.SetConnectionSpeedWeight(other, rng() % 2 ? 0.5f : 2.f); break;
          case 3: n.RemoveConnection(other); break;
          case 4: n.AddConnection(other, false, 1.f, {}); break;
          default: n.UpdateConnection(other, false, 1.5f, {Vec3(3.f, 0.f, 3.f)}); break;
        }
      }
    }
  }
  EXPECT_EQ(compared, 400 * 12);
  // More than 1600 of the 4800 searches must find a path.
  EXPECT_GT(found, compared / 3);  // the comparison covers found paths as well as dead ends
}

TEST_F(GraphwayTest, GraphAnswersMatchThePlainListSearchWaypointsAndFrames) {
  std::mt19937 rng(77);
  auto coord = [&] { return std::uniform_real_distribution<float>(-1.f, 7.f)(rng); };
  for (int graph = 0; graph < 150; ++graph) {
    Engine::Reset();
    RandomGraph r = MakeRandomGraph(rng);
    // Limits from 1 to 6 make even these small graphs spread their searches over several frames.
    const int limit = 1 + int(rng() % 6);
    Graphway* g = BuildRandom(r, limit);
    host.Step();
    for (int q = 0; q < 6; ++q) {
      Vec3 from(coord(), 0.f, coord()), to(coord(), 0.f, coord());
      // The plain search runs on the same nodes before the request is made, and nothing edits the
      // graph until the answer is in.
      PlainSearchResult plain = PlainListSearch(g->nodes, from, to);
      Answer a;
      g->PathFindWithPos(from, to, a.Callback());
      const int64_t startFrame = Time::frameCount() + 1;
      for (int i = 0; i < 100 && !a.called; ++i) host.Step();
      ASSERT_TRUE(a.called);
      ASSERT_EQ(a.path.has_value(), plain.path.has_value()) << "graph " << graph << " query " << q;
      if (a.path) {
        // Whole waypoints are compared exactly, with no tolerance, so both searches must produce
        // the same floating-point values.
        ASSERT_EQ(*a.path, *plain.path) << "graph " << graph << " query " << q;
      }
      // The frame is checked for dead ends as well as for found paths; PlainYields works it out
      // from the number of nodes the plain search expanded and the limit.
      EXPECT_EQ(a.frame - startFrame, PlainYields(int(plain.expanded.size()), limit))
          << "graph " << graph << " query " << q;
    }
  }
}

}  // namespace
}  // namespace cretacea::test
