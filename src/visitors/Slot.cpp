// Waiting-line place.
#include "visitors/Slot.h"

#include "visitors/Line.h"

namespace cretacea {

Slot::Slot(Ref<AbstractMovingObject> mover, int node, bool inNode, bool locked, bool reserved,
           const std::shared_ptr<Line>& line)
    : movingObject(mover), nodeId(node), isObjectInNode(inNode), isLocked(locked), isReserved(reserved),
      parentLine_(line) {}

}  // namespace cretacea
