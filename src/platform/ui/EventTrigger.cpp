// Event triggers: pointer events handed to the callbacks registered for them, in order.
#include "platform/ui/EventTrigger.h"

#include <algorithm>

namespace cretacea {

int EventTrigger::AddListener(EventTriggerType type, Callback fn) {
  const int id = nextId_++;
  entries_.push_back(Entry{id, type, std::move(fn)});
  return id;
}

void EventTrigger::RemoveListener(int id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void EventTrigger::RemoveAllListeners() { entries_.clear(); }

bool EventTrigger::TakesDrag() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.type == EventTriggerType::Drag; });
}

void EventTrigger::Fire(EventTriggerType type, const PointerEvent& e) {
  const auto snapshot = entries_;
  for (const Entry& entry : snapshot)
    if (entry.type == type && entry.fn) entry.fn(e);
}

}  // namespace cretacea
