// Posts "IncreaseAdditionalMoney".
#include "constructions/EventIncreaseMoney.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

// Sends the message by name alone, without an amount, for its listeners to act on.
void EventIncreaseMoney::SendEvent() { MessageBus::Current().Send(ConstString::IncreaseAdditionalMoney); }

}  // namespace cretacea
