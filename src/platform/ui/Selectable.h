// What every pressable widget shares (buttons, toggles, sliders, dropdowns, text fields): the
// interactable flag (its own and every canvas group above it), the pressed state, and the state tint
// of its target graphic (StateTint). A press while interactable arms it; a click that follows an armed
// press is a tap (OnTap). Switching it off forgets the press and puts the tint back.
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/StateTint.h"

namespace cretacea {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Own flag and every canvas group above.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  Ref<Graphic> targetGraphic;  // tinted by state

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 protected:
  // An armed press was released over the widget without a drag.
  virtual void OnTap() {}
  // The target graphic, when none was set: the graphic on the same object.
  void BindTargetGraphic();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool armed_ = false;  // pressed while enabled and interactable: a release over it may tap
  StateTint tint_;
};

}  // namespace cretacea
