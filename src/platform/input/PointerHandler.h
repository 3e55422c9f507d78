// What a component implements to hear the pointer on its object: press, release, click, release over
// the object it was pressed on, drag, enter and exit. A component overrides only the events it wants.
// A drag goes to the pressed object and, when nothing there takes drags, also to the nearest object
// above it whose handler does (TakesDrag); a drag never clicks.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

class GameObject;

struct PointerEvent {
  Vec2 position{0.f};       // screen pixels, origin bottom-left
  Vec2 pressPosition{0.f};  // where the current press began
  Vec2 delta{0.f};          // movement this frame
  bool dragging = false;    // the press has moved farther than the drag threshold
  bool dragBegin = false;   // the first drag event of this press
  GameObject* target = nullptr;  // the object the event is delivered to (valid during the call)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The pointer went down over the object.
  virtual void OnPointerDown(const PointerEvent& e) {}
  // The press that began on the object ended, wherever the pointer is now.
  virtual void OnPointerUp(const PointerEvent& e) {}
  // The press that began on the object ended over the same object (after a drag too).
  virtual void OnPointerReleaseOver(const PointerEvent& e) {}
  // Press and release over the same object without a drag.
  virtual void OnPointerClick(const PointerEvent& e) {}
  // The press that began on the object moved past the drag threshold: once when it does, then every
  // frame in which the pointer moves until the release.
  virtual void OnPointerDrag(const PointerEvent& e) {}
  // The drag of the press ended (the release came).
  virtual void OnPointerDragEnd(const PointerEvent& e) {}
  // True for a handler that moves with drags (a scroll view, a slider): a drag that begins on an object
  // below it without such a handler (a button in a scroll view) is delivered to it as well.
  virtual bool TakesDrag() const { return false; }
  virtual void OnPointerEnter(const PointerEvent& e) {}
  virtual void OnPointerExit(const PointerEvent& e) {}
};

}  // namespace cretacea
