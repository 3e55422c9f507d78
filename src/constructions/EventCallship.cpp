// The ship-call bridge.
#include "constructions/EventCallship.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

// The listener ignores the payload and goes through UpgradeEvent, which is public and can also be
// called directly.
void EventCallship::Awake() {
  MessageBus::Current().AddListener(
      ConstString::CallShip, [this](const Message&) { UpgradeEvent(); }, Id());
}

void EventCallship::UpgradeEvent() { RaiseSceneEvent(upgradeSecurityCarParkingEvent); }

}  // namespace cretacea
