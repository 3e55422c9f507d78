// The security-camera bridge.
#include "constructions/EventUpgradeCamera.h"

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

void EventUpgradeCamera::Awake() {
  MessageBus::Current().AddListener(
      ConstString::UpgradeCamera, [this](const Message&) { Raise(upgradeCameraEvent); }, Id());
}

void EventUpgradeCamera::OnDestroy() { MessageBus::Current().RemoveOwner(Id()); }

}  // namespace cretacea
