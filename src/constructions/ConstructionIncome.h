// Credits the money a construction earns: every paid ticket of the entrance or of an attraction (three
// times for a VIP visitor), and every second the car park's income.
#pragma once

#include <string>

#include "core/ConstructionType.h"
#include "platform/bus/Message.h"
#include "platform/object/Component.h"

namespace cretacea {

class ConstructionIncome : public Component {
 public:
  static constexpr double kVipFactor = 3.0;

  ConstructionType constructionType = ConstructionType::CAR_PARK;  // scene
  std::string _message;
  std::string _constructionTypeString;

  void Awake() override;
  void Start() override;

  // The VIP flag of a ticket message; a payload of any other kind is logged and counts as no VIP.
  static bool IsVipTicket(const Message& message);
};

}  // namespace cretacea
