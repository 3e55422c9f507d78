// Data asset of one attraction's park section: where visitors pay, where riders leave, the queue places.
#pragma once

#include "visitors/NodeIdData.h"
#include "visitors/SlotIDDataList.h"

#include <memory>

namespace cretacea {

struct SectionNodeData {
  std::shared_ptr<NodeIdData> ticketBoothNode;
  std::shared_ptr<NodeIdData> outNode;
  std::shared_ptr<SlotIDDataList> slotIdDataList;
};

}  // namespace cretacea
