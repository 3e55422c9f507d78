// A tappable widget: click listeners run on press and release over it (no drag) while it is interactable
// (its own flag and every canvas group above it). Its target graphic (the image on the same object by
// default) is tinted by state: normal, pressed (darker), disabled (greyed), with a short colour fade.
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>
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

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  int nextId_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace cretacea
