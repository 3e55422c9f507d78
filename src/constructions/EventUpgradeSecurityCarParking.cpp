// The security-guard bridge.
#include "constructions/EventUpgradeSecurityCarParking.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

// Awake ties the message to UpgradeEvent under the component's Id(); the method takes no payload,
// so the scene event can be raised without a message too.
void EventUpgradeSecurityCarParking::Awake() {
  MessageBus::Current().AddListener(
      ConstString::UpgradeSecurity, [this](const Message&) { UpgradeEvent(); }, Id());
}

void EventUpgradeSecurityCarParking::UpgradeEvent() { RaiseSceneEvent(upgradeSecurityCarParkingEvent); }

}  // namespace cretacea
