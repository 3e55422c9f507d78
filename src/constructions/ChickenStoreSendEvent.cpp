// Posts "GoCatchChickenEvent".
#include "constructions/ChickenStoreSendEvent.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

// Sends the message by name alone, with no payload, on each call to SendEvent.
void ChickenStoreSendEvent::SendEvent() { MessageBus::Current().Send(ConstString::GoCatchChickenEvent); }

}  // namespace cretacea
