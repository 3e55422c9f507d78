// Event triggers: pointer events handed to the callbacks registered for them, in order.
#include "platform/ui/EventTrigger.h"

#include <utility>

namespace cretacea {

int EventTrigger::AddListener(EventTriggerType type, Callback fn) {
  const int id = listeners_.Add([type, fn = std::move(fn)](EventTriggerType t, const PointerEvent& e) {
    if (t == type && fn) fn(e);
  });
  if (type == EventTriggerType::Drag) dragIds_.push_back(id);
  return id;
}

void EventTrigger::RemoveListener(int id) {
  listeners_.Remove(id);
  std::erase(dragIds_, id);
}

void EventTrigger::RemoveAllListeners() {
  listeners_.Clear();
  dragIds_.clear();
}

}  // namespace cretacea
