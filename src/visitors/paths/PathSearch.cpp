// A* over the node map's search copy with a (cost, first-opening order) heap and per-node marks.
#include "visitors/paths/PathSearch.h"

#include <bit>

namespace cretacea {
namespace {

// Costs are sums of lengths and distances, never negative (nor -0), so their bits order like them.
uint64_t Key(float f, uint32_t order) { return (uint64_t(std::bit_cast<uint32_t>(f)) << 32) | order; }

}  // namespace

inline void PathSearch::Push(uint64_t key) {
  size_t i = heap_.size();
  heap_.push_back(key);
  uint64_t* h = heap_.data();
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    if (h[parent] <= key) break;
    h[i] = h[parent];
    i = parent;
  }
  h[i] = key;
}

inline uint64_t PathSearch::Pop() {
  // The hole left at the top runs down along the lesser children to a leaf, then the last entry
  // climbs back from there: fewer unpredictable comparisons than stopping on the way down.
  const uint64_t top = heap_[0];
  const uint64_t last = heap_.back();
  heap_.pop_back();
  const size_t n = heap_.size();
  if (n == 0) return top;
  uint64_t* h = heap_.data();
  size_t i = 0;
  for (;;) {
    size_t first = i * 2 + 1;
    if (first >= n) break;
    size_t best = first + (first + 1 < n && h[first + 1] < h[first] ? 1 : 0);
    h[i] = h[best];
    i = best;
  }
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    if (h[parent] <= last) break;
    h[i] = h[parent];
    i = parent;
  }
  h[i] = last;
  return top;
}

void PathSearch::Begin(GwNodeMap& nodes, int startIndex, int targetIndex) {
  nodes_ = &nodes;
  nodes.RefreshSearchView();
  // Marks of earlier searches read as untouched because each search has its own number.
  if (++nodes.searchNumber_ >= (1u << 31)) {
    for (auto& m : nodes.searchMarks_) m = 0;
    nodes.searchNumber_ = 1;
  }
  openMark_ = nodes.searchNumber_ * 2;
  heap_.clear();
  target_ = targetIndex;
  current_ = -1;
  expansions_ = 0;
  auto& s = nodes.searchNodes_[static_cast<size_t>(startIndex)];
  targetPos_ = nodes.searchNodes_[static_cast<size_t>(targetIndex)].position;
  s.g = 0.f;
  s.h = 0.f;
  s.parent = -1;
  nodes.searchMarks_[static_cast<size_t>(startIndex)] = openMark_;
  s.order = 0;
  // Every node opens at most once per search.
  if (opened_.size() < nodes.size()) opened_.resize(nodes.size());
  opened_[0] = startIndex;
  openedCount_ = 1;
  openCount_ = 1;
  Push(Key(s.g + s.h, s.order));
}

bool PathSearch::ExpandNext() {
  GwNodeMap& map = *nodes_;
  auto* state = map.searchNodes_.data();
  uint32_t* marks = map.searchMarks_.data();
  // An improved node leaves its older, dearer entries behind; they are skipped here.
  int index;
  for (;;) {
    if (heap_.empty()) {
      // Only if the node map's search copy was rebuilt under a running search: end it.
      openCount_ = 0;
      return false;
    }
    const uint64_t key = Pop();
    const int i = opened_[static_cast<uint32_t>(key)];
    const auto& n = state[i];
    if (marks[i] == openMark_ && std::bit_cast<uint32_t>(n.g + n.h) == uint32_t(key >> 32)) {
      index = i;
      break;
    }
  }
  auto& cur = state[index];
  marks[index] = openMark_ + 1;
  --openCount_;
  current_ = index;
  ++expansions_;

  if (index == target_) {
    // The path's nodes carry their costs and parents, which the path is traced from.
    for (int i = index; i >= 0; i = state[i].parent) {
      GwNode& n = map.list_[static_cast<size_t>(i)];
      n.gCost = state[i].g;
      n.hCost = state[i].h;
      n.parentNodeID = state[i].parent < 0 ? -1 : map.searchIds_[static_cast<size_t>(state[i].parent)];
      n.parentIndex_ = state[i].parent;
    }
    return true;
  }

  const auto& block = map.blocks_[static_cast<size_t>(index)];
  const GwNodeMap::SearchEdge* e = map.edges_.data() + block.begin;
  const GwNodeMap::SearchEdge* const end = e + block.count;
  const float g0 = cur.g;
  const uint32_t open = openMark_;
  const Vec3 target = targetPos_;
  // Counters in locals: the stores to the marks could otherwise make them reload every time.
  uint32_t openedCount = openedCount_;
  int64_t openCount = openCount_;
  int* opened = opened_.data();
  for (; e != end; ++e) {
    const uint32_t mark = marks[e->target];
    const bool touched = (mark | 1u) == (open | 1u);
    if (touched && mark != open) continue;  // closed
    auto& nb = state[e->target];
    const float g = g0 + e->cost;
    if (touched) {
      // Its estimate is the same distance as when it was opened.
      if (!(g + nb.h < nb.g + nb.h)) continue;
    } else {
      nb.h = Math::Distance(nb.position, target);
      marks[e->target] = open;
      nb.order = openedCount;
      opened[openedCount++] = e->target;
      ++openCount;
    }
    nb.g = g;
    nb.parent = index;
    Push(Key(g + nb.h, nb.order));
  }
  openedCount_ = openedCount;
  openCount_ = openCount;
  return false;
}

}  // namespace cretacea
