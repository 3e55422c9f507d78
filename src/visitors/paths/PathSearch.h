// The A* search of a navigation graph, one node expansion at a time so the graph can spread a search
// over frames. It picks exactly what the plain open-list scan picks: the lowest cost, and among equal
// costs the node opened first (an improved node keeps its first place). It does so with a heap keyed
// by (cost, order of first opening) and per-node open/closed marks instead of list scans, on the node
// map's compact copy of places and usable connections.
#pragma once

#include "visitors/paths/GwNodeMap.h"

#include <cstdint>
#include <vector>

namespace cretacea {

// One search at a time per node map: the search state lives with the map's compact copy.
class PathSearch {
 public:
  // Starts a search between two places in the node map (both valid).
  void Begin(GwNodeMap& nodes, int startIndex, int targetIndex);
  // Whether a node is left to expand.
  bool HasOpen() const { return openCount_ > 0; }
  // Takes the cheapest open node, closes it, and opens or improves its neighbours unless it is the
  // target. Returns true when the node taken is the target; the nodes of the path found then hold
  // their costs and parents. Call only while HasOpen().
  bool ExpandNext();

  // Place of the node expanded last, -1 before the first expansion.
  int currentIndex() const { return current_; }
  int targetIndex() const { return target_; }
  // Expansions since Begin.
  int64_t expansions() const { return expansions_; }

  // The parent of a node of the path found last (by its place when that is still right), or nullptr.
  static const GwNode* ParentOf(const GwNodeMap& nodes, const GwNode& node) {
    if (node.parentNodeID == -1) return nullptr;
    const int i = node.parentIndex_;
    if (i >= 0 && size_t(i) < nodes.size() && nodes.AtIndex(size_t(i)).nodeID == node.parentNodeID)
      return &nodes.AtIndex(size_t(i));
    return nodes.Find(node.parentNodeID);
  }

  // Length of the way from one node to another through the connection's bend points.
  static float ConnectionLength(const GwNode& from, const GwConnection& c, const GwNode& to) {
    if (c.subnodes.empty()) return Math::Distance(from.position, to.position);
    float length = 0.f;
    Vec3 p = from.position;
    for (const Vec3& s : c.subnodes) {
      length += Math::Distance(p, s);
      p = s;
    }
    return length + Math::Distance(p, to.position);
  }

 private:
  // A heap entry packs the cost's bits above the order of first opening, so one integer comparison
  // gives the pick's order; the order leads back to the node.
  inline void Push(uint64_t key);
  inline uint64_t Pop();

  GwNodeMap* nodes_ = nullptr;
  std::vector<uint64_t> heap_;  // binary min-heap
  std::vector<int> opened_;     // node place by order of first opening
  uint32_t openedCount_ = 0;
  Vec3 targetPos_{0.f};
  uint32_t openMark_ = 0;
  int64_t openCount_ = 0;
  int target_ = -1;
  int current_ = -1;
  int64_t expansions_ = 0;
};

}  // namespace cretacea
