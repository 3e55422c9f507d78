// Relays a booth line's visitor count to the bus.
#include "constructions/SendCurrentInfoTicketEntrance.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"
#include "visitors/Line.h"

#include <string>

namespace cretacea {

Subscription SendCurrentInfoTicketEntrance::SendDataTicket(const std::shared_ptr<Line>& line, ObjectId owner) {
  if (!line) return {};
  std::weak_ptr<Line> weak = line;
  return line->currentGuestInQueue.Subscribe(
      [weak](const int& count) {
        auto l = weak.lock();
        if (!l) return;
        // The index is read at each send: a line opened by a build gets its number before it opens.
        MessageBus::Current().Send(ConstString::UpdateQueueTicketEntrance + std::to_string(l->index), count);
      },
      owner);
}

}  // namespace cretacea
