// The restroom popup's purchases, heard and left without effect on the visits.
#include "constructions/RestroomUpgrade.h"

#include "platform/bus/MessageBus.h"

namespace cretacea {

void RestroomUpgrade::Start() {
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      kReduceTime, [](const Message&) {}, Id());
  bus.AddListener(
      kSeating, [](const Message&) {}, Id());
}

}  // namespace cretacea
