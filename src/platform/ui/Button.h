// A tappable widget: click listeners run on press and release over it (no drag) while it is interactable
// (its own flag and every canvas group above it). Its target graphic (the image on the same object by
// default) is tinted by state: normal, pressed (darker), disabled (greyed), with a short colour fade.
// The tint multiplies the graphic's own colour at draw time (the game keeps setting that colour):
// normal x1, pressed x0.8 brightness, disabled x0.78 brightness and x0.6 alpha (StateTint).
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/StateTint.h"

#include <functional>
#include <utility>
#include <vector>

namespace cretacea {

class Graphic;

class Button : public Component, public PointerHandler {
 public:
  using Listener = std::function<void()>;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own flag and every canvas group above.
  bool IsInteractable() const;

  // onClick: returns an id for RemoveListener.
  int AddListener(Listener fn);
  void RemoveListener(int id);
  void RemoveAllListeners();
  // Runs the listeners as a tap would, when interactable (the back key and tests use it).
  void Click();
  bool pressed() const { return pressed_; }

  Ref<Graphic> targetGraphic;

  static Vec4 PressedTint() { return StateTint::Pressed(); }
  static Vec4 DisabledTint() { return StateTint::Disabled(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool armed_ = false;  // pressed while enabled and interactable: a release over it may click
  StateTint tint_;
  int nextId_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace cretacea
