// Toggles: flip on tap, show the check mark, tell the listeners.
#include "platform/ui/Toggle.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/NamedChild.h"

namespace cretacea {

// Keeps value and check mark together: taps and SetIsOn pass through the silent setter, and
// listeners are called last, when both are updated.
void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  listeners_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::Awake() { Bind(); }

void Toggle::Bind() {
  BindTargetGraphic();
  // An existing link is kept, so binding again in Start fills only what Awake missed.
  if (!graphic) graphic = Ref<Graphic>(NamedChild<Graphic>(gameObject(), graphicChild));
  ShowGraphic();
}

void Toggle::OnTap() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace cretacea
