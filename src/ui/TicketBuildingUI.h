// One entrance-booth row of the entrance popup, as the HUD lists it: the boosts read how many visitors
// wait in its booth's line.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class TicketBuildingUI : public Component {
 public:
  // Visitors waiting in this booth's line.
  int amountUserInQueue = 0;
};

}  // namespace cretacea
