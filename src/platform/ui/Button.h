// A tappable widget: click listeners run on press and release over it (no drag) while it is interactable
// (its own flag and every canvas group above it). Its target graphic (the image on the same object by
// default) is tinted by state: normal, pressed (darker), disabled (greyed), with a short colour fade.
// The tint multiplies the graphic's own colour at draw time (the game keeps setting that colour):
// normal x1, pressed x0.8 brightness, disabled x0.78 brightness and x0.6 alpha (StateTint).
#pragma once

#include "platform/math/Math.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/StateTint.h"

#include <cstddef>

namespace cretacea {

class Button : public Selectable {
 public:
  using Listener = Listeners<>::Fn;

  // onClick: returns an id for RemoveListener.
  int AddListener(Listener fn) { return listeners_.Add(std::move(fn)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }
  // Runs the listeners as a tap would, when interactable (the back key and tests use it).
  void Click();

  static Vec4 PressedTint() { return StateTint::Pressed(); }
  static Vec4 DisabledTint() { return StateTint::Disabled(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Awake() override { BindTargetGraphic(); }

 protected:
  void OnTap() override { Click(); }

 private:
  Listeners<> listeners_;
};

}  // namespace cretacea
