// Waiting line built from its data asset.
#include "visitors/Line.h"

namespace cretacea {

std::shared_ptr<Line> Line::FromSlotIds(const SlotIDDataList& data) {
  auto line = std::make_shared<Line>(data.isClosed);
  line->slots.reserve(data.slotDataList.size());
  for (int node : data.slotDataList)
    line->slots.push_back(std::make_shared<Slot>(nullptr, node, false, true, false, line));
  return line;
}

}  // namespace cretacea
