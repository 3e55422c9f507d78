// A graph's nodes by id, iterated in the order they were first added, with the compact copy of them
// that the path search runs on.
#pragma once

#include "visitors/paths/GwNode.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace cretacea {

class GwNodeMap {
 public:
  using iterator = std::vector<GwNode>::iterator;
  using const_iterator = std::vector<GwNode>::const_iterator;

  // A repeated id replaces the earlier node in its place.
  GwNode& InsertOrReplace(GwNode node);
  void Clear();

  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  bool Contains(int id) const { return index_.count(id) != 0; }
  GwNode* Find(int id);
  const GwNode* Find(int id) const;
  // Place of the node in map order, or -1.
  int IndexOf(int id) const;
  // The node at a place in map order.
  GwNode& AtIndex(size_t i) { return list_[i]; }
  const GwNode& AtIndex(size_t i) const { return list_[i]; }

  // Place of the node nearest to `position` (the earlier in map order on equal distance), -1 when
  // there is none.
  int ClosestIndex(const Vec3& position) const;

  iterator begin() { return list_.begin(); }
  iterator end() { return list_.end(); }
  const_iterator begin() const { return list_.begin(); }
  const_iterator end() const { return list_.end(); }

 private:
  friend class PathSearch;

  // What the search needs of a node, 32 bytes so that two share a cache line: its place, the costs of
  // the running search, the order of its first opening and its parent's place.
  struct alignas(32) SearchNode {
    Vec3 position{0.f};
    float g = 0.f;
    float h = 0.f;
    uint32_t order = 0;
    int32_t parent = -1;
  };
  // A usable outgoing connection: the target's place and the cost of walking it.
  struct SearchEdge {
    int32_t target;
    float cost;
  };
  struct EdgeBlock {
    uint32_t begin = 0;
    uint32_t count = 0;
    uint64_t revision = 0;  // the node's revision the block was made from
  };

  // Brings the search copy up to date with the nodes: all of it after nodes were added or replaced,
  // the connections after any node was edited. A search works on the copy as it was at its start, so
  // edits take effect on the next search.
  void RefreshSearchView();
  void RebuildSearchEdges();

  std::vector<GwNode> list_;
  std::unordered_map<int, int> index_;
  uint64_t revision_ = 1;  // changes whenever a node is added, replaced or removed
  uint64_t viewRevision_ = 0;
  uint64_t viewEdits_ = 0;  // GwNode::LatestRevision() when the copy was checked last
  std::vector<SearchNode> searchNodes_;
  // Whether the running search has opened or closed a node, apart from the rest so that the common
  // test (is the neighbour closed?) reads a small dense array: search number x 2, plus 1 once closed;
  // any other number means untouched.
  std::vector<uint32_t> searchMarks_;
  std::vector<int> searchIds_;
  std::vector<EdgeBlock> blocks_;
  std::vector<SearchEdge> edges_;
  uint32_t searchNumber_ = 0;
};

}  // namespace cretacea
