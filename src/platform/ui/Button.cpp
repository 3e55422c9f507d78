// Buttons: press, click, programmatic click and the state tint of the target graphic.
#include "platform/ui/Button.h"

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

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

Vec4 Button::StateTint() const {
  if (!IsInteractable()) return DisabledTint();
  if (pressed_) return PressedTint();
  return Vec4(1.f);
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

void Button::OnEnable() { tintStarted_ = false; }

void Button::OnDisable() {
  pressed_ = false;
  armed_ = false;
  if (Graphic* g = targetGraphic.Get()) g->stateTint = Vec4(1.f);
}

void Button::Update() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  const Vec4 want = StateTint();
  if (!tintStarted_) {
    tint_ = want;
    tintStarted_ = true;
  } else {
    const float step = kFadeSeconds > 0.f ? static_cast<float>(Time::unscaledDeltaTime()) / kFadeSeconds : 1.f;
    for (int i = 0; i < 4; ++i) {
      const float d = want[i] - tint_[i];
      tint_[i] += std::clamp(d, -step, step);
    }
  }
  g->stateTint = tint_;
}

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
