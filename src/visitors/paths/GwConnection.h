// One direction of a graph connection, owned by the node it leaves from.
#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace cretacea {

struct GwConnection {
  int connectedNodeID = -1;
  bool disabled = false;
  // Above 1 the connection is cheaper than its length and walked faster; below 1 dearer and slower.
  float speedWeight = 1.f;
  // Bend points between the two nodes in travel order; empty when the connection is straight.
  std::vector<Vec3> subnodes;
};

}  // namespace cretacea
