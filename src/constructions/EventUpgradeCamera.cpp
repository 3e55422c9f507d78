// The security-camera bridge.
#include "constructions/EventUpgradeCamera.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

// The handler does not read the payload and keeps no state, so each such message raises the event
// again.
void EventUpgradeCamera::Awake() {
  MessageBus::Current().AddListener(
      ConstString::UpgradeCamera, [this](const Message&) { RaiseSceneEvent(upgradeCameraEvent); }, Id());
}

}  // namespace cretacea
