// Path search speed: the game's heap search against the plain list search and Boost's A* on the same
// graphs and queries (a park-sized graph, grids of about 1,000 and 10,000 nodes), and one frame of 300
// movers. On a shared machine run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving
// =true: the closing table takes the best repetition of each.
#include "../tests/visitors/PlainListSearch.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "visitors/paths/AbstractMovingObject.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/PathSearch.h"
#include "visitors/paths/RandomMoveGraphaway.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace cretacea;

namespace {

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

// One graph in the forms the searches need. A node's place in `nodes` is also its Boost vertex
// number and its place in `positions`, so a query pair serves all three. The game's search works
// in the copy held by `graph`, the plain search in `nodes`.
struct BenchGraph {
  std::string name;
  GwNodeMap nodes;
  std::vector<std::pair<int, int>> queries;  // places in the node map
  BoostGraph boost;
  std::vector<Vec3> positions;
  Graphway* graph = nullptr;  // the game's graph holding `nodes`, for its path tracing
};

// ---- Graphs ----------------------------------------------------------------------------------------

// A park: 500 points on 400 x 400 joined into one tree by nearest earlier point, then to their three
// nearest points; some one-way, a few disabled, some bent, slower stretches (weights at most 1 keep the
// straight-line estimate exact, so every search must find the same cheapest cost).
GwNodeMap MakePark(std::mt19937& rng) {
  std::uniform_real_distribution<float> coord(0.f, 400.f), unit(0.f, 1.f);
  const int n = 500;
  std::vector<Vec3> p;
  for (int i = 0; i < n; ++i) p.push_back({coord(rng), 0.f, coord(rng)});
  GwNodeMap nodes;
  std::vector<int> ids(n);
  // Ids step by 7 modulo 3001, so they are out of order yet distinct, as 7 and 3001 share no
  // factor and n is smaller. Point 428 gets 3996, point 429 gets 1002.
  for (int i = 0; i < n; ++i) ids[size_t(i)] = 1000 + i * 7 % 3001;
  for (int i = 0; i < n; ++i) nodes.InsertOrReplace(GwNode(ids[size_t(i)], p[size_t(i)], Math::Identity()));
  const float weights[] = {1.f, 1.f, 0.8f, 0.6f};
  // Links a to b and, unless allowOneWay lets about one in ten go without it, b back to a. A point
  // is not linked to itself, nor again where a already leads to b. The number of draws from rng
  // matters: one more or fewer changes everything built afterwards.
  auto connect = [&](int a, int b, bool allowOneWay) {
    if (a == b || nodes.Find(ids[size_t(a)])->FindConnection(ids[size_t(b)])) return;
    float w = weights[rng() % 4];
    bool disabled = unit(rng) < 0.03f;
    std::vector<Vec3> bends;
    if (unit(rng) < 0.2f) {
      Vec3 mid = (p[size_t(a)] + p[size_t(b)]) * 0.5f;
      bends.push_back(mid + Vec3(unit(rng) * 6.f - 3.f, 0.f, unit(rng) * 6.f - 3.f));
    }
    // The return direction takes its bends in reverse order, so both directions follow the same
    // line.
    std::vector<Vec3> back(bends.rbegin(), bends.rend());
    nodes.Find(ids[size_t(a)])->AddConnection(ids[size_t(b)], disabled, w, bends);
    if (!allowOneWay || unit(rng) > 0.1f) nodes.Find(ids[size_t(b)])->AddConnection(ids[size_t(a)], disabled, w, back);
  };
  // Joining each point to an earlier one gives 499 two-way links that reach every point. Disabled
  // links can still cut parts off, so Prepare has to test its queries.
  for (int i = 1; i < n; ++i) {
    int best = 0;
    for (int j = 1; j < i; ++j)
      if (Math::Distance(p[size_t(i)], p[size_t(j)]) < Math::Distance(p[size_t(i)], p[size_t(best)])) best = j;
    connect(i, best, false);
  }
  for (int i = 0; i < n; ++i) {
    std::vector<std::pair<float, int>> near;
    for (int j = 0; j < n; ++j)
      if (j != i) near.push_back({Math::Distance(p[size_t(i)], p[size_t(j)]), j});
    std::partial_sort(near.begin(), near.begin() + 3, near.end());
    for (int k = 0; k < 3; ++k) connect(i, near[size_t(k)].second, true);
  }
  return nodes;
}

// A grid of w x h cells one unit apart with a share of blocked cells; eight neighbours, diagonals only
// where both side cells are open.
GwNodeMap MakeGrid(std::mt19937& rng, int w, int h, float blocked) {
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  std::vector<char> open(size_t(w * h));
  for (auto& c : open) c = unit(rng) >= blocked;
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && open[size_t(y * w + x)]; };
  GwNodeMap nodes;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y)) nodes.InsertOrReplace(GwNode(y * w + x, Vec3(float(x), 0.f, float(y)), Math::Identity()));
  // A second pass, because links may lead to cells further on in the scan. Each cell adds its
  // outgoing links; the way back is added when the loop reaches the neighbour.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!at(x, y)) continue;
      GwNode* n = nodes.Find(y * w + x);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((!dx && !dy) || !at(x + dx, y + dy)) continue;
          // A step from (0,0) to (1,1) needs both (1,0) and (0,1) open, so no path cuts across a
          // blocked corner.
          if (dx && dy && (!at(x + dx, y) || !at(x, y + dy))) continue;
          n->AddConnection((y + dy) * w + x + dx, false, 1.f, {});
        }
    }
  return nodes;
}

// ---- The three searches ----------------------------------------------------------------------------

struct Result {
  float cost = -1.f;  // -1: no path
  int64_t expansions = 0;
  size_t waypoints = 0;
};

// start and target are places in the node map, not ids. The cost is read from the graph's own
// nodes, so it and the traced path have to be taken before the next search on that graph. If the
// open nodes run out first, cost stays -1.
Result RunOurs(BenchGraph& g, PathSearch& search, int start, int target) {
  Result r;
  search.Begin(g.graph->nodes, start, target);
  bool found = false;
  while (search.HasOpen() && !found) found = search.ExpandNext();
  r.expansions = search.expansions();
  if (found) {
    const GwNode& t = g.graph->nodes.AtIndex(size_t(target));
    r.cost = t.gCost;
    r.waypoints = g.graph->TracePath(t.position, t.nodeID).size();
  }
  return r;
}

Result RunPlain(BenchGraph& g, int start, int target) {
  const GwNode& t = g.nodes.AtIndex(size_t(target));
  test::PlainSearchResult p =
      test::PlainListSearchBetween(g.nodes, g.nodes.AtIndex(size_t(start)).nodeID, t.nodeID, t.position);
  Result r;
  r.expansions = int64_t(p.expanded.size());
  if (p.path) {
    r.cost = p.pathCost;
    r.waypoints = p.path->size();
  }
  return r;
}

// Thrown to leave boost::astar_search at the goal. Without it the search would go on through the
// rest of the reachable graph.
struct FoundGoal {};

// Straight-line distance to the goal. An edge costs its length divided by a weight of at most 1,
// so this cannot exceed the cost left.
class Heuristic : public boost::astar_heuristic<BoostGraph, float> {
 public:
  Heuristic(const std::vector<Vec3>& p, Vertex goal) : p_(&p), goal_((*p_)[goal]) {}
  float operator()(Vertex v) const { return Math::Distance((*p_)[v], goal_); }

 private:
  // Declared before goal_, because members are initialised in this order and goal_ is read through
  // p_.
  const std::vector<Vec3>* p_;
  Vec3 goal_;
};

// Boost takes visitors by value, so the count goes through a pointer to the caller's Result.
// examine_vertex runs as a vertex leaves the queue, when the goal's distance is final; the goal is
// counted before the throw.
class GoalVisitor : public boost::default_astar_visitor {
 public:
  GoalVisitor(Vertex goal, int64_t* expansions) : goal_(goal), expansions_(expansions) {}
  template <class G>
  void examine_vertex(Vertex u, const G&) {
    ++*expansions_;
    if (u == goal_) throw FoundGoal{};
  }

 private:
  Vertex goal_;
  int64_t* expansions_;
};

// Working arrays kept between queries, so repeated queries on one graph do not allocate them
// again. astar_search resets them for every vertex at its start, so old contents do not matter,
// and that pass is part of the measured time.
struct BoostState {
  std::vector<Vertex> pred;
  std::vector<float> dist, rank;
  std::vector<boost::default_color_type> color;
};

Result RunBoost(BenchGraph& g, BoostState& st, int start, int target) {
  const size_t n = boost::num_vertices(g.boost);
  st.pred.resize(n);
  st.dist.resize(n);
  st.rank.resize(n);
  st.color.resize(n);
  Result r;
  auto index = boost::get(boost::vertex_index, g.boost);
  // An unreachable goal ends the search without a throw, leaving cost at -1. The expansion count
  // is filled in either way.
  try {
    boost::astar_search(g.boost, Vertex(start), Heuristic(g.positions, Vertex(target)),
                        boost::predecessor_map(boost::make_iterator_property_map(st.pred.begin(), index))
                            .distance_map(boost::make_iterator_property_map(st.dist.begin(), index))
                            .rank_map(boost::make_iterator_property_map(st.rank.begin(), index))
                            .color_map(boost::make_iterator_property_map(st.color.begin(), index))
                            .visitor(GoalVisitor(Vertex(target), &r.expansions)));
  } catch (const FoundGoal&) {
    r.cost = st.dist[size_t(target)];
    // The same waypoint list the game hands to a mover: nodes (bends not counted) and the target.
    std::vector<Vec3> path{g.positions[size_t(target)]};
    // Follows the predecessors from target to start, so the list runs backwards. With the target
    // position already in it, a two-node route gives 3 waypoints.
    for (Vertex v = Vertex(target);; v = st.pred[v]) {
      path.push_back(g.positions[v]);
      if (v == Vertex(start)) break;
    }
    r.waypoints = path.size();
  }
  return r;
}

// ---- Set-up ----------------------------------------------------------------------------------------

std::map<std::string, BenchGraph>& Graphs() {
  static std::map<std::string, BenchGraph> graphs;
  return graphs;
}

// Builds the node copies and the Boost graph, draws queries that have a path, then compares the
// searches' costs. The map needs at least one node, since places are drawn from 0 to n - 1.
BenchGraph& Prepare(const std::string& name, GwNodeMap nodes, std::mt19937& rng, size_t queryCount) {
  BenchGraph& g = Graphs()[name];
  g.name = name;
  g.nodes = std::move(nodes);
  GameObject* go = CreateObject(name);
  g.graph = go->AddComponent<Graphway>();  // no authoring children: an empty graph, filled here
  g.graph->nodes = g.nodes;
  const int n = int(g.nodes.size());
  for (int i = 0; i < n; ++i) boost::add_vertex(g.boost);
  for (int i = 0; i < n; ++i) {
    const GwNode& from = g.nodes.AtIndex(size_t(i));
    g.positions.push_back(from.position);
    for (const GwConnection& c : from.connections()) {
      if (c.disabled) continue;
      const GwNode& to = *g.nodes.Find(c.connectedNodeID);
      // A link 10 long with speedWeight 0.8 costs 12.5. Disabled links were passed over above, as
      // the Boost graph carries no such flag.
      boost::add_edge(Vertex(i), Vertex(g.nodes.IndexOf(c.connectedNodeID)),
                      PathSearch::ConnectionLength(from, c, to) / c.speedWeight, g.boost);
    }
  }
  PathSearch search;
  std::uniform_int_distribution<int> pick(0, n - 1);
  // Pairs without a path are drawn again, so the benchmarks do not time failed searches.
  while (g.queries.size() < queryCount) {
    int a = pick(rng), b = pick(rng);
    if (RunOurs(g, search, a, b).cost >= 0.f) g.queries.push_back({a, b});
  }
  // Every search must answer with the same cost.
  BoostState st;
  int mismatches = 0;
  size_t plainChecked = 0;
  for (size_t q = 0; q < g.queries.size(); ++q) {
    auto [a, b] = g.queries[q];
    float ours = RunOurs(g, search, a, b).cost;
    float viaBoost = RunBoost(g, st, a, b).cost;
    // The tolerance is relative, with a floor: at a cost of 200 it is 0.02, below 1 it is 0.0001.
    bool same = std::abs(ours - viaBoost) <= 1e-4f * std::max(1.f, ours);
    // The plain search has to match exactly. Graphs of up to 1000 nodes have every query checked,
    // larger ones the first 20. A mismatch is counted and printed, but does not stop the run.
    if (n <= 1000 || q < 20) {
      float plain = RunPlain(g, a, b).cost;
      same = same && plain == ours;
      ++plainChecked;
    }
    mismatches += !same;
  }
  std::printf("%-8s %5d nodes, %zu queries: %d cost mismatches (plain list checked on %zu)\n", name.c_str(), n,
              g.queries.size(), mismatches, plainChecked);
  return g;
}

void SetUpGraphs() {
  Log::SetPrinting(false);
  // One seeded generator feeds the graphs and their queries in turn, so changing the order of
  // these calls changes what is built.
  std::mt19937 rng(7);
  Prepare("park", MakePark(rng), rng, 200);
  // A fifth of the cells blocked: about 1,000 and 10,000 nodes.
  Prepare("grid1k", MakeGrid(rng, 50, 25, 0.2f), rng, 200);
  Prepare("grid10k", MakeGrid(rng, 125, 100, 0.2f), rng, 100);
}

// ---- Benchmarks ------------------------------------------------------------------------------------

template <typename Run>
void Measure(benchmark::State& state, BenchGraph& g, Run run) {
  size_t q = 0;
  int64_t expansions = 0;
  for (auto _ : state) {
    auto [a, b] = g.queries[q];
    Result r = run(a, b);
    benchmark::DoNotOptimize(r);
    expansions += r.expansions;
    q = (q + 1) % g.queries.size();
  }
  state.counters["expansions/s"] = benchmark::Counter(double(expansions), benchmark::Counter::kIsRate);
  // The inverted rate is seconds per expansion: 2,000,000 expansions in half a second give 2.5e-7,
  // which is 250 ns.
  state.counters["per_expansion"] =
      benchmark::Counter(double(expansions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Ours(benchmark::State& state, const std::string& name) {
  BenchGraph& g = Graphs().at(name);
  PathSearch search;
  Measure(state, g, [&](int a, int b) { return RunOurs(g, search, a, b); });
}
void BM_Plain(benchmark::State& state, const std::string& name) {
  BenchGraph& g = Graphs().at(name);
  Measure(state, g, [&](int a, int b) { return RunPlain(g, a, b); });
}
void BM_Boost(benchmark::State& state, const std::string& name) {
  BenchGraph& g = Graphs().at(name);
  BoostState st;
  Measure(state, g, [&](int a, int b) { return RunBoost(g, st, a, b); });
}
// The two nearest-node lookups that start every request.
void BM_Nearest(benchmark::State& state, const std::string& name) {
  BenchGraph& g = Graphs().at(name);
  size_t q = 0;
  for (auto _ : state) {
    auto [a, b] = g.queries[q];
    // The offsets move both points off their nodes. On a grid they end up about 0.36 from their
    // own node and farther from any other, so the answer stays clear.
    Vec3 from = g.positions[size_t(a)] + Vec3(0.3f, 0.f, 0.2f), to = g.positions[size_t(b)] - Vec3(0.2f, 0.f, 0.3f);
    benchmark::DoNotOptimize(g.graph->ClosestNodeID(from) + g.graph->ClosestNodeID(to));
    q = (q + 1) % g.queries.size();
  }
}

class BenchWalker : public AbstractMovingObject {};

// One frame of the park graph with 300 movers wandering between random nodes.
void BM_Frame300Movers(benchmark::State& state) {
  GwNodeMap park = Graphs().at("park").nodes;
  Random::Default().Seed(11);
  // Everything lives under one root, removed at the end (the search benchmarks keep their graphs).
  GameObject* root = CreateObject("FrameScene");
  Graphway* g = CreateObject("Park", root->transform())->AddComponent<Graphway>();
  g->nodes = park;
  std::vector<BenchWalker*> movers;
  for (int i = 0; i < 300; ++i) {
    GameObject* go = CreateObject("Walker" + std::to_string(i), root->transform());
    go->transform()->SetPosition(park.AtIndex(size_t(i) % park.size()).position);
    auto* m = go->AddComponent<BenchWalker>();
    m->_graphway = g;
    m->SetSpeed(8.f);
    auto* w = go->AddComponent<RandomMoveGraphaway>();
    w->abstractMovingObject = m;
    w->delayNextNode = 1.f;
    movers.push_back(m);
  }
  Engine& e = Engine::Get();
  for (int i = 0; i < 60 * 20; ++i) e.Step(1.0 / 60.0);  // spread them out
  int64_t following = 0;
  for (auto _ : state) {
    e.Step(1.0 / 60.0);
    // This count is inside the timed loop. Divided by the iterations it gives the average number
    // walking: 25,000 over 100 frames is 250.
    for (auto* m : movers) following += !m->waypoints.empty();
  }
  state.counters["movers_walking"] = double(following) / double(state.iterations());
  // Read before Destroy, since g hangs under root. It is the queue after the last frame, not an
  // average.
  state.counters["jobs_queued"] = double(g->jobs().size());
  Destroy(root);
  e.Step(1.0 / 60.0);
}

// Keeps the best time of each benchmark over its repetitions for the ratio table (the least disturbed
// run on a shared machine).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  // Aggregates such as mean and median are passed over, so they cannot count as a best run. The
  // time and the per-expansion value are replaced together and so come from the same repetition.
  // The base class still prints the usual output.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      const double us = r.GetAdjustedRealTime();  // in the run's time unit (microseconds here)
      if (times.count(name) && times[name] <= us) continue;
      times[name] = us;
      auto it = r.counters.find("per_expansion");
      if (it != r.counters.end()) perExpansion[name] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times, perExpansion;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SetUpGraphs();
  for (const char* name : {"park", "grid1k", "grid10k"}) {
    std::string n = name;
    // The closing table labels its times as microseconds and reads them in the run's unit, so the
    // units here must match its headings. The names are also the keys it looks up.
    benchmark::RegisterBenchmark(("Ours/" + n).c_str(), BM_Ours, n)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Boost/" + n).c_str(), BM_Boost, n)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Plain/" + n).c_str(), BM_Plain, n)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Nearest/" + n).c_str(), BM_Nearest, n)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("Frame/300movers", BM_Frame300Movers)->Unit(benchmark::kMicrosecond);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nBest of the repetitions:\n%-8s %12s %12s %12s %10s %10s %14s\n", "graph", "ours us/q", "boost us/q",
              "plain us/q", "boost/ours", "plain/ours", "ours ns/exp");
  for (const char* name : {"park", "grid1k", "grid10k"}) {
    std::string n = name;
    // A benchmark that did not run gives 0: without Ours the row is dropped, without Boost or
    // Plain that ratio prints as 0.
    auto get = [&](const std::string& k) {
      auto it = reporter.times.find(k + "/" + n);
      return it == reporter.times.end() ? 0.0 : it->second;
    };
    double ours = get("Ours"), viaBoost = get("Boost"), plain = get("Plain");
    if (ours <= 0) continue;
    // Ratios above 1 mean the game's search was quicker: 5 us against Boost's 20 prints 4.00. The
    // last column turns seconds into nanoseconds.
    std::printf("%-8s %12.2f %12.2f %12.2f %10.2f %10.1f %14.1f\n", name, ours, viaBoost, plain, viaBoost / ours,
                plain / ours, reporter.perExpansion["Ours/" + n] * 1e9);
  }
  benchmark::Shutdown();
  return 0;
}
