// One visitor's record of its visit: driver or passenger, whether its car waits in the basement, its
// car's parking place, the attractions still to try and the stroll nodes still to walk.
#pragma once

#include "constructions/VisitorStop.h"
#include "platform/object/InterfaceRef.h"
#include "visitors/CarSlot.h"

#include <memory>
#include <vector>

namespace cretacea {

struct GuestInfo {
  bool IsDriver = false;
  // Its car is parked in the basement, which is only a count of spaces.
  bool IsFromBasement = false;
  // The parking place of its car (set by the car park on the driver); none once cleared.
  std::shared_ptr<::cretacea::CarSlot> CarSlot = std::make_shared<::cretacea::CarSlot>();
  // The attractions still to try this visit, a copy of those built when it checked in.
  std::vector<InterfaceRef<VisitorStop>> ContructionListToPlay;
  // The stroll nodes still to walk.
  std::vector<int> randomNodes;
};

}  // namespace cretacea
