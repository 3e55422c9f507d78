// Data asset listing the node ids of one waiting line's places, front first.
#pragma once

#include <vector>

namespace cretacea {

struct SlotIDDataList {
  std::vector<int> slotDataList;
  // Copied into the line made from it: a closed line is not in service.
  bool isClosed = true;
};

}  // namespace cretacea
