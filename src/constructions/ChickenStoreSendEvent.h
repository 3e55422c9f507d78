// The chicken store's end hook: posts the chicken catch, which the HUD pays in gold.
#pragma once

#include "constructions/SendEventBase.h"

namespace cretacea {

class ChickenStoreSendEvent : public SendEventBase {
 public:
  void SendEvent() override;
};

}  // namespace cretacea
