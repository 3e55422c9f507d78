// Authoring record of one graph connection; the object's children, in order, are its bend points.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

enum class GraphwayConnectionTypes { Bidirectional = 0, UnidirectionalAToB = 1, UnidirectionalBToA = 2 };

class GraphwayConnection : public Component {
 public:
  int nodeIDA = -1;
  int nodeIDB = -1;
  bool disabled = false;
  float speedWeight = 1.f;
  GraphwayConnectionTypes connectionType = GraphwayConnectionTypes::Bidirectional;
  int editorSubnodeCounter = 0;  // authoring tool only

  void SetConnectionData(int a, int b, GraphwayConnectionTypes type) {
    nodeIDA = a;
    nodeIDB = b;
    connectionType = type;
  }
};

}  // namespace cretacea
