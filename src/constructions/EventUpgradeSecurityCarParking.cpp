// The security-guard bridge.
#include "constructions/EventUpgradeSecurityCarParking.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {
namespace {

// Runs the actions bound in the scene, in binding order (a copy, so an action may rebind others).
void Raise(const std::vector<std::function<void()>>& event) {
  auto actions = event;
  for (auto& action : actions)
    if (action) action();
}

}  // namespace

void EventUpgradeSecurityCarParking::Awake() {
  MessageBus::Current().AddListener(
      ConstString::UpgradeSecurity, [this](const Message&) { UpgradeEvent(); }, Id());
}

void EventUpgradeSecurityCarParking::OnDestroy() { MessageBus::Current().RemoveOwner(Id()); }

void EventUpgradeSecurityCarParking::UpgradeEvent() { Raise(upgradeSecurityCarParkingEvent); }

}  // namespace cretacea
