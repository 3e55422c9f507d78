// Authoring record of one graph node: its id (the object's world position and rotation are the node's).
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class GraphwayNode : public Component {
 public:
  int nodeID = -1;

  void SetNodeID(int id) { nodeID = id; }
};

}  // namespace cretacea
