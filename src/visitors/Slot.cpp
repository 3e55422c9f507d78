// Waiting-line place.
#include "visitors/Slot.h"

#include "visitors/Line.h"

namespace cretacea {

// Records who holds a place and reports a booking to the line that owns it; freeing clears the
// flags without touching the line's count.
Slot::Slot(Ref<AbstractMovingObject> mover, int node, bool inNode, bool locked, bool reserved,
           const std::shared_ptr<Line>& line)
    : movingObject(mover), nodeId(node), isObjectInNode(inNode), isLocked(locked), isReserved(reserved),
      parentLine_(line) {}

void Slot::Reserve(Ref<AbstractMovingObject> mover) {
  movingObject = mover;
  isReserved = true;
  // The booking stands even when the line is gone or was never set; then nothing is counted.
  if (std::shared_ptr<Line> line = parentLine()) line->TakeFreePlace();
}

void Slot::Free() {
  isObjectInNode = false;
  movingObject.Reset();
  isReserved = false;
}

}  // namespace cretacea
