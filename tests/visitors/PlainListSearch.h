// Reference path search for tests and benchmarks: the graph search written the slow, obvious way —
// open and closed lists with linear membership tests and a linear pick of the first lowest cost —
// against which the game's heap search must give the same expansions, paths and answer frames.
#pragma once

#include "platform/math/Math.h"
#include "visitors/paths/GwNodeMap.h"
#include "visitors/paths/GwWaypoint.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace cretacea::test {

struct PlainSearchResult {
  std::optional<std::vector<GwWaypoint>> path;
  int start = -1;
  int target = -1;
  // Node ids in the order they were expanded.
  std::vector<int> expanded;
  float pathCost = 0.f;  // g of the target when found
};

inline int PlainClosestNodeID(const GwNodeMap& nodes, const Vec3& position) {
  int best = -1;
  float bestDistance = 0.f;
  for (const GwNode& n : nodes) {
    float d = Math::Distance(n.position, position);
    if (best == -1 || d < bestDistance) {
      best = n.nodeID;
      bestDistance = d;
    }
  }
  return best;
}

inline float PlainPathLength(const GwNodeMap& nodes, int from, int to) {
  const GwNode* a = nodes.Find(from);
  const GwNode* b = nodes.Find(to);
  const GwConnection* c = a->FindConnection(to);
  float length = 0.f;
  Vec3 p = a->position;
  if (c)
    for (const Vec3& s : c->subnodes) {
      length += Math::Distance(p, s);
      p = s;
    }
  return length + Math::Distance(p, b->position);
}

// Searches from node `start` to node `target`; the path ends at `targetPosition` unless clamped.
inline PlainSearchResult PlainListSearchBetween(const GwNodeMap& nodes, int start, int target,
                                                const Vec3& targetPosition, bool clampToEndNode = false) {
  struct Costs {
    float g = 0.f, h = 0.f;
    int parent = -1;
  };
  PlainSearchResult r;
  r.start = start;
  r.target = target;
  if (r.start == -1 || r.target == -1) return r;

  std::unordered_map<int, Costs> costs;
  for (const GwNode& n : nodes) costs[n.nodeID] = Costs{};
  std::vector<int> open{r.start};
  std::vector<int> closed;
  const Vec3 targetNodePos = nodes.Find(r.target)->position;
  auto contains = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };

  bool found = false;
  int current = -1;
  while (!open.empty() && !found) {
    size_t pick = 0;
    for (size_t i = 1; i < open.size(); ++i) {
      const Costs& a = costs[open[i]];
      const Costs& b = costs[open[pick]];
      if (a.g + a.h < b.g + b.h) pick = i;
    }
    current = open[pick];
    open.erase(open.begin() + static_cast<long>(pick));
    closed.push_back(current);
    r.expanded.push_back(current);
    if (current == r.target) {
      found = true;
      break;
    }
    const GwNode* node = nodes.Find(current);
    for (const GwConnection& c : node->connections()) {
      if (c.disabled || !(c.speedWeight > 0.f)) continue;
      if (!nodes.Contains(c.connectedNodeID) || contains(closed, c.connectedNodeID)) continue;
      const GwNode* nb = nodes.Find(c.connectedNodeID);
      float g = costs[current].g + PlainPathLength(nodes, current, nb->nodeID) / c.speedWeight;
      float h = Math::Distance(nb->position, targetNodePos);
      Costs& k = costs[nb->nodeID];
      if (contains(open, nb->nodeID)) {
        if (g + h < k.g + k.h) k = {g, h, current};
      } else {
        k = {g, h, current};
        open.push_back(nb->nodeID);
      }
    }
  }
  if (!found) return r;

  r.pathCost = costs[current].g;
  std::vector<GwWaypoint> path;
  if (!clampToEndNode) path.push_back({targetPosition, 1.f});
  int id = current;
  while (costs[id].parent != -1) {
    const GwNode* parent = nodes.Find(costs[id].parent);
    const GwConnection* c = parent->FindConnection(id);
    path.push_back({nodes.Find(id)->position, c->speedWeight});
    for (auto s = c->subnodes.rbegin(); s != c->subnodes.rend(); ++s) path.push_back({*s, c->speedWeight});
    id = parent->nodeID;
  }
  path.push_back({nodes.Find(id)->position, 1.f});
  std::reverse(path.begin(), path.end());
  r.path = std::move(path);
  return r;
}

// Searches from the node nearest `origin` to the node nearest `targetPosition`.
inline PlainSearchResult PlainListSearch(const GwNodeMap& nodes, const Vec3& origin, const Vec3& targetPosition,
                                         bool clampToEndNode = false) {
  return PlainListSearchBetween(nodes, PlainClosestNodeID(nodes, origin), PlainClosestNodeID(nodes, targetPosition),
                                targetPosition, clampToEndNode);
}

// Frame yields before the answer of a search of `expansions` expansions: one after every multiple.
inline int PlainYields(int expansions, int frameLimit) { return expansions / frameLimit; }

}  // namespace cretacea::test
