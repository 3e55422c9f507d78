// Relays the number of visitors standing in one entrance booth line to the bus, for the booth rows of
// the entrance popup and the stats: "UpdateQueueTicketEntrance" followed by the line's number.
#pragma once

#include "platform/object/Object.h"
#include "platform/reactive/Reactive.h"

#include <memory>

namespace cretacea {

class Line;

class SendCurrentInfoTicketEntrance {
 public:
  // Sends the line's current count at once and at every change, for as long as `owner` lives. The line
  // is only observed: the subscription does not keep it alive.
  Subscription SendDataTicket(const std::shared_ptr<Line>& line, ObjectId owner);
};

}  // namespace cretacea
