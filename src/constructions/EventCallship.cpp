// The ship-call bridge.
#include "constructions/EventCallship.h"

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

void EventCallship::Awake() {
  MessageBus::Current().AddListener(
      ConstString::CallShip, [this](const Message&) { UpgradeEvent(); }, Id());
}

void EventCallship::OnDestroy() { MessageBus::Current().RemoveOwner(Id()); }

void EventCallship::UpgradeEvent() { Raise(upgradeSecurityCarParkingEvent); }

}  // namespace cretacea
