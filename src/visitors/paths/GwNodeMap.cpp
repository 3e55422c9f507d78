// Insertion-ordered node storage of a navigation graph and its compact search copy.
#include "visitors/paths/GwNodeMap.h"

#include "visitors/paths/PathSearch.h"

#include <cmath>

namespace cretacea {

GwNode& GwNodeMap::InsertOrReplace(GwNode node) {
  ++revision_;
  auto it = index_.find(node.nodeID);
  if (it != index_.end()) {
    list_[static_cast<size_t>(it->second)] = std::move(node);
    return list_[static_cast<size_t>(it->second)];
  }
  index_.emplace(node.nodeID, static_cast<int>(list_.size()));
  list_.push_back(std::move(node));
  return list_.back();
}

void GwNodeMap::Clear() {
  ++revision_;
  list_.clear();
  index_.clear();
}

GwNode* GwNodeMap::Find(int id) {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &list_[static_cast<size_t>(it->second)];
}

const GwNode* GwNodeMap::Find(int id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &list_[static_cast<size_t>(it->second)];
}

int GwNodeMap::IndexOf(int id) const {
  auto it = index_.find(id);
  return it == index_.end() ? -1 : it->second;
}

namespace {

// The distance is the square root of the squared one, and the root never reverses an order, so a place
// whose squared distance is not below the smallest seen cannot be strictly nearer: the root is taken
// only for the few that can, and the answer is the one a plain distance scan gives.
template <typename Places, typename PositionOf>
int Closest(const Places& places, PositionOf positionOf, const Vec3& position) {
  int best = -1;
  float bestDistance = 0.f;
  float bestSquared = 0.f;
  const int count = static_cast<int>(places.size());
  for (int i = 0; i < count; ++i) {
    const Vec3 d = positionOf(places[static_cast<size_t>(i)]) - position;
    const float squared = glm::dot(d, d);
    if (best < 0) {
      best = i;
      bestSquared = squared;
      bestDistance = std::sqrt(squared);
      continue;
    }
    if (!(squared < bestSquared)) continue;
    const float distance = std::sqrt(squared);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
    bestSquared = squared;
  }
  return best;
}

}  // namespace

int GwNodeMap::ClosestIndex(const Vec3& position) const {
  // The search's dense copy of the places is quicker to scan; it is not refreshed here, since a
  // search may be running on it.
  if (viewRevision_ == revision_ && searchNodes_.size() == list_.size())
    return Closest(searchNodes_, [](const SearchNode& n) { return n.position; }, position);
  return Closest(list_, [](const GwNode& n) { return n.position; }, position);
}

void GwNodeMap::RefreshSearchView() {
  if (viewRevision_ == revision_ && searchNodes_.size() == list_.size()) {
    if (viewEdits_ == GwNode::LatestRevision()) return;
    viewEdits_ = GwNode::LatestRevision();
    for (size_t i = 0; i < list_.size(); ++i)
      if (blocks_[i].revision != list_[i].revision_) {
        RebuildSearchEdges();
        return;
      }
    return;
  }
  viewRevision_ = revision_;
  viewEdits_ = GwNode::LatestRevision();
  searchNodes_.assign(list_.size(), SearchNode{});
  searchMarks_.assign(list_.size(), 0u);
  searchIds_.resize(list_.size());
  for (size_t i = 0; i < list_.size(); ++i) {
    searchNodes_[i].position = list_[i].position;
    searchIds_[i] = list_[i].nodeID;
  }
  searchNumber_ = 0;
  RebuildSearchEdges();
}

void GwNodeMap::RebuildSearchEdges() {
  blocks_.resize(list_.size());
  edges_.clear();
  for (size_t i = 0; i < list_.size(); ++i) {
    const GwNode& from = list_[i];
    EdgeBlock& b = blocks_[i];
    b.begin = static_cast<uint32_t>(edges_.size());
    b.revision = from.revision_;
    // Connections a search always skips (disabled, unusable weight, unknown node) are left out.
    for (const GwConnection& c : from.connections_) {
      if (c.disabled || !(c.speedWeight > 0.f)) continue;
      const int to = IndexOf(c.connectedNodeID);
      if (to < 0) continue;
      edges_.push_back({to, PathSearch::ConnectionLength(from, c, list_[static_cast<size_t>(to)]) / c.speedWeight});
    }
    b.count = static_cast<uint32_t>(edges_.size()) - b.begin;
  }
}

}  // namespace cretacea
