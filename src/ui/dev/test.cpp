// Ticket sales on demand.
#include "ui/dev/test.h"

#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "platform/bus/MessageBus.h"

#include <tuple>

namespace cretacea::dev {
namespace {

void SellTicket(ConstructionType type) {
  // The payload of every ticket sale: the visitor's VIP flag.
  MessageBus::Current().Send(ConstString::BuyTicket + ToString(type), std::tuple<bool>(false));
}

}  // namespace

void test::BuyShooting() { SellTicket(ConstructionType::BALLOON); }
void test::BuyEntranceTicket() { SellTicket(ConstructionType::ENTRANCE_TICKETS); }

}  // namespace cretacea::dev
