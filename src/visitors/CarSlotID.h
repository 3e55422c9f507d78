// One parking place as the car park's data lists it: the parking node and the backing-out node.
#pragma once

namespace cretacea {

struct CarSlotID {
  int nodeID = 0;
  int backwardNodeID = 0;
};

}  // namespace cretacea
