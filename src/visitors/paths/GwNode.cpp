// Connection editing of a graph node; unusable speed weights are refused by disabling the connection.
#include "visitors/paths/GwNode.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

// Keeps a connection with an unusable weight out of every search, with one clear line.
bool CheckWeight(int from, int to, float weight, bool disabled) {
  // A connection that is already disabled passes without a log line, whatever its weight; the
  // weight is tested again when EnableConnection is called.
  if (GwNode::UsableSpeedWeight(weight) || disabled) return disabled;
  Log::Error("Graphway connection {} -> {} has speed weight {}; the connection is disabled.", from, to, weight);
  return true;
}

}  // namespace

// NaN fails the comparison and infinity fails isfinite, so both are refused along with zero and
// negative weights.
bool GwNode::UsableSpeedWeight(float w) { return w > 0.f && std::isfinite(w); }

namespace {
// Shared by the nodes of all graphs. The first number handed out is 1, so an edge block's initial
// revision 0 matches no node.
uint64_t gLatestRevision = 0;
}  // namespace

uint64_t GwNode::NextRevision() { return ++gLatestRevision; }
uint64_t GwNode::LatestRevision() { return gLatestRevision; }

// The pointer leads into the vector, so it must not be kept across an add or a remove.
GwConnection* GwNode::Edit(int connectedNodeID) {
  for (auto& c : connections_)
    if (c.connectedNodeID == connectedNodeID) return &c;
  return nullptr;
}

const GwConnection* GwNode::FindConnection(int connectedNodeID) const {
  for (auto& c : connections_)
    if (c.connectedNodeID == connectedNodeID) return &c;
  return nullptr;
}

void GwNode::AddConnection(int connectedNodeID, bool disabled, float speedWeight, std::vector<Vec3> subnodes) {
  // Overwriting in place keeps one connection per target and its position in the order.
  if (Edit(connectedNodeID)) {
    UpdateConnection(connectedNodeID, disabled, speedWeight, std::move(subnodes));
    return;
  }
  GwConnection c;
  c.connectedNodeID = connectedNodeID;
  c.disabled = CheckWeight(nodeID, connectedNodeID, speedWeight, disabled);
  c.speedWeight = speedWeight;
  c.subnodes = std::move(subnodes);
  connections_.push_back(std::move(c));
  Changed();
}

void GwNode::UpdateConnection(int connectedNodeID, bool isDisabled, float speedWeight, std::vector<Vec3> subnodes) {
  GwConnection* c = Edit(connectedNodeID);
  if (!c) return;
  c->disabled = CheckWeight(nodeID, connectedNodeID, speedWeight, isDisabled);
  c->speedWeight = speedWeight;
  c->subnodes = std::move(subnodes);
  Changed();
}

void GwNode::DisableConnection(int connectedNodeID) {
  if (GwConnection* c = Edit(connectedNodeID)) {
    c->disabled = true;
    Changed();
  }
}

void GwNode::EnableConnection(int connectedNodeID) {
  if (GwConnection* c = Edit(connectedNodeID)) {
    // Passing false clears the flag only if the stored weight is usable: with weight 0 the
    // connection stays disabled.
    c->disabled = CheckWeight(nodeID, connectedNodeID, c->speedWeight, false);
    Changed();
  }
}

void GwNode::SetConnectionSpeedWeight(int nodeToID, float speedWeight) {
  GwConnection* c = Edit(nodeToID);
  if (!c) return;
  // The current flag is carried over, so a good weight never re-enables: after weight 0 and then
  // 2, the connection stays disabled until EnableConnection.
  c->disabled = CheckWeight(nodeID, nodeToID, speedWeight, c->disabled);
  c->speedWeight = speedWeight;
  Changed();
}

void GwNode::RemoveConnection(int connectedNodeID) {
  // When nothing was erased the revision stays, which spares the search copy a rebuild.
  if (std::erase_if(connections_, [&](const GwConnection& c) { return c.connectedNodeID == connectedNodeID; }))
    Changed();
}

}  // namespace cretacea
