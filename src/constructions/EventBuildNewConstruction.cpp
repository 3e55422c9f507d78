// The build bridge.
#include "constructions/EventBuildNewConstruction.h"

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

void EventBuildNewConstruction::Awake() {
  MessageBus::Current().AddListener(
      ConstString::BuildNewConstruction, [this](const Message& m) { CallbackBuildNewConstruction(m); }, Id());
}

void EventBuildNewConstruction::OnDestroy() { MessageBus::Current().RemoveOwner(Id()); }

void EventBuildNewConstruction::CallbackBuildNewConstruction(const Message& message) {
  auto type = message.Get<ConstructionType>();
  if (type && *type == _constructionType) Raise(onBuildConstruction);
}

}  // namespace cretacea
