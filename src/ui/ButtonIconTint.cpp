// Passing the button's state tint on to its icon.
#include "ui/ButtonIconTint.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace cretacea {

// Each late update copies the state tint of the button's target graphic onto the icon set
// beforehand or found at start; nothing is copied while the button, its target graphic or the icon
// is missing.
void ButtonIconTint::Start() {
  button_ = Ref<Button>(gameObject()->GetComponent<Button>());
  if (!icon)
    if (GameObject* child = gameObject()->FindChildByName("Icon")) icon = Ref<Graphic>(child->GetComponent<Graphic>());
}

void ButtonIconTint::LateUpdate() {
  Button* b = button_.Get();
  Graphic* target = b ? b->targetGraphic.Get() : nullptr;
  if (Graphic* g = icon.Get(); g && target) g->stateTint = target->stateTint;
}

}  // namespace cretacea
