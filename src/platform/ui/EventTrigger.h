// Callbacks for the pointer's events on an object, set up in code: down, up, click, enter, exit and
// drag. With a drag callback it takes the drags that begin on widgets below it.
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/ui/Listeners.h"

#include <functional>
#include <vector>

namespace cretacea {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, Drag };

class EventTrigger : public Component, public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEvent&)>;

  // An id for RemoveListener.
  int AddListener(EventTriggerType type, Callback fn);
  void RemoveListener(int id);
  void RemoveAllListeners();

  void OnPointerDown(const PointerEvent& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(const PointerEvent& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(const PointerEvent& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnPointerEnter(const PointerEvent& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(const PointerEvent& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDrag(const PointerEvent& e) override { Fire(EventTriggerType::Drag, e); }
  bool TakesDrag() const override { return !dragIds_.empty(); }

 private:
  // Every callback hears every event and answers those of its own type, in the order they were added.
  void Fire(EventTriggerType type, const PointerEvent& e) { listeners_.Invoke(type, e); }
  Listeners<EventTriggerType, const PointerEvent&> listeners_;
  std::vector<int> dragIds_;  // the drag callbacks' ids
};

}  // namespace cretacea
