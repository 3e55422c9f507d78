// An on/off switch: a tap flips it while interactable; its check mark graphic is shown while it is on;
// listeners hear every change of value (not the silent set).
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/StateTint.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cretacea {

class Graphic;

class Toggle : public Component, public PointerHandler {
 public:
  using Listener = std::function<void(bool)>;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;

  int AddListener(Listener fn);
  void RemoveListener(int id);
  void RemoveAllListeners();

  Ref<Graphic> targetGraphic;  // tinted by state; the graphic on the same object by default
  Ref<Graphic> graphic;        // the check mark: enabled while on; by default the graphic of the child
                               // named `graphicChild`
  std::string graphicChild = "Checkmark";

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  void Bind();
  void ShowGraphic();
  bool isOn_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
  bool armed_ = false;
  StateTint tint_;
  int nextId_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace cretacea
