// Toggles: flip on tap, show the check mark, tell the listeners.
#include "platform/ui/Toggle.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace cretacea {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  const auto snapshot = listeners_;
  for (const auto& [id, fn] : snapshot)
    if (fn) fn(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

bool Toggle::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

int Toggle::AddListener(Listener fn) {
  const int id = nextId_++;
  listeners_.emplace_back(id, std::move(fn));
  return id;
}

void Toggle::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Toggle::RemoveAllListeners() { listeners_.clear(); }

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::Awake() { Bind(); }

void Toggle::Bind() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
  if (!graphic && !graphicChild.empty())
    if (GameObject* child = gameObject()->FindChildByName(graphicChild); child && child != gameObject())
      graphic = Ref<Graphic>(child->GetComponent<Graphic>());
  ShowGraphic();
}

void Toggle::OnEnable() { tint_.Snap(); }

void Toggle::OnDisable() {
  pressed_ = armed_ = false;
  StateTint::Clear(targetGraphic.Get());
}

void Toggle::Update() { tint_.Apply(targetGraphic.Get(), IsInteractable(), pressed_); }

void Toggle::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = armed_ = true;
}

void Toggle::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!armed_) return;
  armed_ = false;
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace cretacea
