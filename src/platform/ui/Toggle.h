// An on/off switch: a tap flips it while interactable; its check mark graphic is shown while it is on;
// listeners hear every change of value (not the silent set).
#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace cretacea {

class Graphic;

class Toggle : public Selectable {
 public:
  using Listener = Listeners<bool>::Fn;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  int AddListener(Listener fn) { return listeners_.Add(std::move(fn)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // targetGraphic (tinted by state) is the graphic on the same object by default.
  // The check mark: enabled while on; by default the graphic of the child named `graphicChild`.
  Ref<Graphic> graphic;
  std::string graphicChild = "Checkmark";

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }

 protected:
  void OnTap() override;

 private:
  void Bind();
  void ShowGraphic();
  bool isOn_ = false;
  Listeners<bool> listeners_;
};

}  // namespace cretacea
