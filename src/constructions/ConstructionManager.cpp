// Build objects on their build messages.
#include "constructions/ConstructionManager.h"

#include "constructions/UpgradeType.h"
#include "core/ConstructionType.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace cretacea {
namespace {
// Start listens for two messages, each named by the BUILD_NEW_GAME_IN_PARK text followed by the
// text of one upgrade, and each activates the object behind its own Ref. The payload is not read,
// and a Ref that yields null leaves the message without effect. Awake stores the component in
// s_instance, which instance() reads.
SceneSingleton<ConstructionManager> s_instance;
}  // namespace

ConstructionManager* ConstructionManager::instance() { return s_instance.Get(); }

void ConstructionManager::Awake() { s_instance.Set(this); }

void ConstructionManager::Start() {
  const std::string prefix = ToString(ConstructionType::BUILD_NEW_GAME_IN_PARK);
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      prefix + ToString(UpgradeType::_BUILD_GAME_FERRIS_WHEEL),
      [this](const Message&) {
        if (GameObject* go = gameFerrisWheel.Get()) go->SetActive(true);
      },
      Id());
  bus.AddListener(
      prefix + ToString(UpgradeType::_BUILD_GAME_ROLLER_COASTER),
      [this](const Message&) {
        if (GameObject* go = gameRollerCoaster.Get()) go->SetActive(true);
      },
      Id());
}

}  // namespace cretacea
