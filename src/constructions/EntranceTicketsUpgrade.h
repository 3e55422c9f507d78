// Turns the entrance popup's messages into booth changes: a booth's new check-in time
// ("UpgradeEntrance") and the build of the next booth ("ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET").
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class TicketEntrance;

class EntranceTicketsUpgrade : public Component {
 public:
  inline static const std::string kBuildNewTicket = "ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET";

  Ref<TicketEntrance> _ticketEntrance;
  // Keys of the "UpgradeEntrance" payload.
  std::string indexBuilding = "indexBuilding";
  std::string duration = "duration";

  void Start() override;
  void CallbackUpgradeEntrance(const Message& message);
  void CallbackBuildNewTicket(const Message& message);
};

}  // namespace cretacea
