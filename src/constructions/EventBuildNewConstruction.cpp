// The build bridge.
#include "constructions/EventBuildNewConstruction.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"

namespace cretacea {

// Awake subscribes to the build message, and the callback raises the scene event only when the
// payload is a ConstructionType equal to _constructionType. Other messages are dropped without a
// log.
void EventBuildNewConstruction::Awake() {
  MessageBus::Current().AddListener(
      ConstString::BuildNewConstruction, [this](const Message& m) { CallbackBuildNewConstruction(m); }, Id());
}

void EventBuildNewConstruction::CallbackBuildNewConstruction(const Message& message) {
  auto type = message.Get<ConstructionType>();
  if (type && *type == _constructionType) RaiseSceneEvent(onBuildConstruction);
}

}  // namespace cretacea
