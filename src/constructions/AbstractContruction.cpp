// Slot tests shared by every line, and the car park's re-order.
#include "constructions/AbstractContruction.h"

#include "visitors/Line.h"
#include "visitors/Slot.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

// All four tests must pass. A place reserved for a visitor still on its way counts as taken
// although nobody stands in it yet.
bool AbstractContruction::CheckConditionOfSlot(const Slot& slot) {
  return !slot.isLocked && !slot.isReserved && !slot.movingObject.Alive() && !slot.isObjectInNode;
}

void AbstractContruction::CleanSlot(Slot& slot) { slot.Free(); }

void AbstractContruction::OpenSlot(Slot& slot) {
  CleanSlot(slot);
  slot.isLocked = false;
}

void AbstractContruction::ReOrderLine(const std::shared_ptr<Line>& line) {
  if (!line) return;
  slots = line->slots;
  // The front place is emptied before the movers are collected, so the one that has left is not
  // put back in the line. With A, B, C, D waiting, A is dropped and B, C, D go to places 0, 1, 2.
  if (!slots.empty() && slots.front()) CleanSlot(*slots.front());
  tempList.clear();
  for (auto& slot : slots) {
    if (!slot) continue;
    if (slot->movingObject.Alive()) tempList.push_back(slot->movingObject);
    CleanSlot(*slot);
  }
  line->ResetFreePlaces(static_cast<int>(slots.size()));
  for (size_t i = 0; i < tempList.size() && i < slots.size(); ++i) {
    AbstractMovingObject* mover = tempList[i].Get();
    std::shared_ptr<Slot> slot = slots[i];
    if (!mover || !slot) continue;
    slot->Reserve(tempList[i]);
    // The walk holds the place weakly, so an arrival after the line is gone does nothing.
    std::weak_ptr<Slot> weak = slot;
    mover->GotoPoint(slot->nodeId, [weak] {
      if (auto s = weak.lock()) s->Arrive();
    });
  }
}

}  // namespace cretacea
