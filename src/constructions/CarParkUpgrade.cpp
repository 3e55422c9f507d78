// The car-park popup's purchase messages.
#include "constructions/CarParkUpgrade.h"

#include "constructions/CarParkController.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// Passes bought parking spaces from the message bus to the car park on the same game object. Awake
// stores the park, Start registers the listeners, and the callback checks the number before using
// that stored reference.
void CarParkUpgrade::Awake() {
  _carParkController = Ref<CarParkController>(gameObject()->GetComponent<CarParkController>());
}

void CarParkUpgrade::Start() {
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      kUpgradeParkingSpace, [this](const Message& m) { CallbackUpgradeParkingSpace(m); }, Id());
  // The camera and the guard show through the stored flags and the scene bridges.
  bus.AddListener(
      kUpgradeSecurityCamera, [](const Message&) {}, Id());
  bus.AddListener(
      kUpgradeSecurityGuard, [](const Message&) {}, Id());
}

void CarParkUpgrade::CallbackUpgradeParkingSpace(const Message& message) {
  auto spaces = message.GetInt();
  // A missing or negative number stops here, while 0 passes on to the park.
  if (!spaces || *spaces < 0) {
    Log::Error("\"{}\" came without a number of spaces to add; ignored", kUpgradeParkingSpace);
    return;
  }
  // Without a park on this object the purchase message has no effect.
  if (CarParkController* park = _carParkController.Get()) park->UpgradeParkingSpace(*spaces);
}

}  // namespace cretacea
