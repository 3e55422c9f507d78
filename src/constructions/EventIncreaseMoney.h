// A scenery scene's end hook that posts the additional money.
#pragma once

#include "constructions/SendEventBase.h"

namespace cretacea {

class EventIncreaseMoney : public SendEventBase {
 public:
  void SendEvent() override;
};

}  // namespace cretacea
