// A node of a navigation graph: its id, place, orientation, outgoing connections and search costs.
#pragma once

#include "platform/math/Math.h"
#include "visitors/paths/GwConnection.h"

#include <cstdint>
#include <vector>

namespace cretacea {

class GwNodeMap;
class PathSearch;

class GwNode {
 public:
  GwNode() : revision_(NextRevision()) {}
  GwNode(int id, const Vec3& pos, const Quat& rot)
      : nodeID(id), position(pos), Quaternion(rot), revision_(NextRevision()) {}

  int nodeID = -1;
  // Fixed once the graph is built: the search keeps its own copy of every node's place.
  Vec3 position{0.f};
  // The authoring node's world rotation (parked cars are oriented by it).
  Quat Quaternion = Math::Identity();

  // Search state: the search that finds a path writes the costs and parents of the nodes on it.
  float gCost = 0.f;
  float hCost = 0.f;
  int parentNodeID = -1;

  // Outgoing connections in the order they were added; at most one per target node. They change only
  // through the operations below, so the search can tell when its copy is out of date.
  const std::vector<GwConnection>& connections() const { return connections_; }
  const GwConnection* FindConnection(int connectedNodeID) const;

  // Adds a connection to the node, or overwrites the existing one's values in place.
  void AddConnection(int connectedNodeID, bool disabled, float speedWeight, std::vector<Vec3> subnodes);
  // Sets disabled, weight and subnodes of an existing connection; nothing when there is none.
  void UpdateConnection(int connectedNodeID, bool isDisabled, float speedWeight, std::vector<Vec3> subnodes);
  void DisableConnection(int connectedNodeID);
  void EnableConnection(int connectedNodeID);
  void SetConnectionSpeedWeight(int nodeToID, float speedWeight);
  void RemoveConnection(int connectedNodeID);

  void ResetPathfindingVars() {
    gCost = 0.f;
    hCost = 0.f;
    parentNodeID = -1;
  }
  float FCost() const { return gCost + hCost; }

  // A weight at or below zero (or not a number) would make a connection free or run backwards.
  static bool UsableSpeedWeight(float w);

 private:
  friend class PathSearch;
  friend class GwNodeMap;
  static uint64_t NextRevision();
  // The newest revision handed out to any node: unchanged means no node anywhere was edited.
  static uint64_t LatestRevision();
  GwConnection* Edit(int connectedNodeID);
  void Changed() { revision_ = NextRevision(); }

  std::vector<GwConnection> connections_;
  // Where the parent sits in the node list, written with parentNodeID, so a path is traced without
  // looking ids up.
  int parentIndex_ = -1;
  // A number no other state of any node has had: it changes with every edit of the connections.
  uint64_t revision_;
};

}  // namespace cretacea
