// Selectables: interactable flag, press and tap, and the state tint of the target graphic.
#include "platform/ui/Selectable.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace cretacea {

// Follows a press from pointer down to click and tints the target graphic every update. A press
// while interactable sets both flags; release drops pressed_ alone, so armed_ is still there for
// the click that turns it into a tap.
bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

void Selectable::BindTargetGraphic() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

void Selectable::OnEnable() { tint_.Snap(); }

void Selectable::OnDisable() {
  pressed_ = armed_ = false;
  StateTint::Clear(targetGraphic.Get());
}

void Selectable::Update() { tint_.Apply(targetGraphic.Get(), IsInteractable(), pressed_); }

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = armed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::OnPointerClick(const PointerEvent&) {
  if (!armed_) return;
  // Cleared before OnTap runs, so one press gives at most one tap.
  armed_ = false;
  OnTap();
}

}  // namespace cretacea
