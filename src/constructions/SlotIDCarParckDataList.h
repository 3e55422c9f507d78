// Data asset of one group of the car park's ground places: each place's parking and backing-out node.
#pragma once

#include "visitors/CarSlotID.h"

#include <vector>

namespace cretacea {

struct SlotIDCarParckDataList {
  std::vector<CarSlotID> carSlotIds;
  bool isClosed = true;  // not read by the car park
};

}  // namespace cretacea
