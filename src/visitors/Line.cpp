// Waiting line built from its data asset.
#include "visitors/Line.h"

namespace cretacea {

// Builds a waiting line with one Slot per node id and keeps its two reactive counters.
std::shared_ptr<Line> Line::FromSlotIds(const SlotIDDataList& data) {
  auto line = std::make_shared<Line>(data.isClosed);
  line->slots.reserve(data.slotDataList.size());
  // Each Slot is handed the line it belongs to, so the line has to exist first.
  for (int node : data.slotDataList)
    line->slots.push_back(std::make_shared<Slot>(nullptr, node, false, true, false, line));
  return line;
}

void Line::AddFreePlace() { currentAvailableSlot.Set(currentAvailableSlot.Value() + 1); }
void Line::ResetFreePlaces(int count) { currentAvailableSlot.Set(count); }
void Line::TakeFreePlace() { currentAvailableSlot.Set(currentAvailableSlot.Value() - 1); }
// Separate from the booking count: reserving a place leaves this number unchanged.
void Line::GuestJoined() { currentGuestInQueue.Set(currentGuestInQueue.Value() + 1); }
void Line::GuestLeft() { currentGuestInQueue.Set(currentGuestInQueue.Value() - 1); }

}  // namespace cretacea
