// One parking place of the car park: its parking and backing-out nodes, the car and its state flags.
#pragma once

#include "platform/object/Ref.h"

namespace cretacea {

class AbstractMovingObject;

class CarSlot {
 public:
  // A locked place with nothing assigned and both node ids 0.
  CarSlot() = default;
  CarSlot(Ref<AbstractMovingObject> movingObject, int nodeId, bool isObjectInNode, bool isLocked, bool isReserved,
          int backwardNodeId)
      : backwardNodeId(backwardNodeId), movingObject(movingObject), nodeId(nodeId), isObjectInNode(isObjectInNode),
        isLocked(isLocked), isReserved(isReserved) {}

  // The node to which a leaving car first backs out.
  int backwardNodeId = 0;
  Ref<AbstractMovingObject> movingObject;
  int nodeId = 0;
  bool isObjectInNode = false;
  bool isLocked = true;
  bool isReserved = false;
};

}  // namespace cretacea
