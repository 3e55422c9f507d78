// A visitor's top speed follows the economy's walking speed.
#include "visitors/GuestSpeedController.h"

#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "visitors/Guest.h"

namespace cretacea {

// Copies the economy's walking speed into the visitor's MAX_SPEED at Awake and again at each speed
// change message. The listener captures `this` and is registered under the component's Id, so
// OnDestroy must remove that owner before the pointer goes stale.
void GuestSpeedController::Awake() {
  if (!_guest) _guest = Ref<Guest>(gameObject()->GetComponent<Guest>());
  Apply();
  MessageBus::Current().AddListener(
      ConstString::EventChangeSpeedMove, [this](const Message& m) { CallBackEventChangeSpeedMove(m); }, Id());
}

void GuestSpeedController::OnDestroy() { MessageBus::Current().RemoveOwner(Id()); }

void GuestSpeedController::CallBackEventChangeSpeedMove(const Message&) { Apply(); }

void GuestSpeedController::Apply() {
  _currentSpeed = EconomyManager::GetSpeedMove(true);
  if (Guest* g = _guest.Get()) g->MAX_SPEED = _currentSpeed;
}

}  // namespace cretacea
