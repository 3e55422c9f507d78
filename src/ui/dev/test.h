// Makers' buttons that announce a ticket sale as a regular visitor would, so the ride or entrance income
// is credited: the balloon's and the entrance's.
#pragma once

#include "platform/object/Component.h"

// The makers' tools live in their own namespace: the game's tests use the namespace name `test`.
namespace cretacea::dev {

class test final : public Component {
 public:
  // "BuyTicket_BALLOON" for a visitor who is not a VIP.
  void BuyShooting();
  // "BuyTicket_ENTRANCE_TICKETS" for a visitor who is not a VIP.
  void BuyEntranceTicket();
};

}  // namespace cretacea::dev
