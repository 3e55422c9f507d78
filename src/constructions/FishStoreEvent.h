// The fishing building's end hook: counts the tap in the store and posts the additional money.
#pragma once

#include "constructions/SendEventBase.h"

namespace cretacea {

class FishStoreEvent : public SendEventBase {
 public:
  void SendEvent() override;
};

}  // namespace cretacea
