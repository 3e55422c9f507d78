// Build objects on their build messages.
#include "constructions/ConstructionManager.h"

#include "constructions/UpgradeType.h"
#include "core/ConstructionType.h"
#include "platform/bus/MessageBus.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace cretacea {
namespace {

const bool kResetRegistered = [] {
  Engine::OnReset(&ConstructionManager::ResetProcessState);
  return true;
}();

}  // namespace

ConstructionManager* ConstructionManager::instance = nullptr;

ConstructionManager::~ConstructionManager() {
  if (instance == this) instance = nullptr;
}

void ConstructionManager::Awake() { instance = this; }

void ConstructionManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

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
