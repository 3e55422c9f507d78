// Buttons: press, click, programmatic click and the state tint of the target graphic.
#include "platform/ui/Button.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"


namespace cretacea {

void Button::SetInteractable(bool on) { interactable_ = on; }

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

int Button::AddListener(Listener fn) {
  const int id = nextId_++;
  listeners_.emplace_back(id, std::move(fn));
  return id;
}

void Button::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
  if (!IsInteractable()) return;
  // Listeners may add or remove listeners, or switch this button off: run the ones there were.
  const auto snapshot = listeners_;
  for (const auto& [id, fn] : snapshot)
    if (fn) fn();
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

void Button::OnEnable() { tint_.Snap(); }

void Button::OnDisable() {
  pressed_ = false;
  armed_ = false;
  StateTint::Clear(targetGraphic.Get());
}

void Button::Update() { tint_.Apply(targetGraphic.Get(), IsInteractable(), pressed_); }

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  armed_ = true;
}

void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent&) {
  if (!armed_) return;
  armed_ = false;
  Click();
}

}  // namespace cretacea
