// Sliders: value from the pointer along the track, fill and handle placed by the value.
#include "platform/ui/Slider.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/NamedChild.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

// Keeps a value within its range and mirrors it in the anchors of the fill and the handle. Pointer
// input becomes a share of the track, then a value through SetValue, which tells the listeners;
// SetValueWithoutNotify and Bind change the value silently.
RectTransform* ParentRect(RectTransform* rt) {
  Transform* p = rt ? rt->transform()->parent() : nullptr;
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

float Slider::Clean(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // clamp cannot bring NaN into the range, so values that are not finite become the lower end.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Clean(v);
  // Compared after cleaning: with whole numbers and a value of 3, setting 3.2 notifies nobody.
  if (v == value_) return;
  SetValueWithoutNotify(v);
  listeners_.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. A reversed range works: from 10 to 0, the value 7.5 gives
  // 0.25.
  return maxValue == minValue ? 0.f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + std::clamp(n, 0.f, 1.f) * (maxValue - minValue)); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0.f;
    fill->anchorMax.x = n;
  }
  // Both anchors meet at n, so the handle keeps its width and only its place changes.
  if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::SetFromPointer(const Vec2& p) {
  // The handle's parent is the track, then the fill's parent, then the slider's own rectangle.
  RectTransform* track = ParentRect(handleRect.Get());
  if (!track) track = ParentRect(fillRect.Get());
  if (!track) track = gameObject()->GetComponent<RectTransform>();
  if (!track) return;
  const UiRect& r = track->screenRect();
  // A track that was never laid out has no width to divide by.
  if (r.size().x <= 0.f) return;
  // On a track from 100 to 300, a pointer at 150 gives 0.25.
  SetNormalizedValue((p.x - r.min.x) / r.size().x);
}

void Slider::Awake() { Bind(); }

void Slider::Bind() {
  if (!fillRect) fillRect = Ref<RectTransform>(NamedChild<RectTransform>(gameObject(), fillChild));
  if (!handleRect) handleRect = Ref<RectTransform>(NamedChild<RectTransform>(gameObject(), handleChild));
  if (!targetGraphic && handleRect) targetGraphic = Ref<Graphic>(handleRect->gameObject()->GetComponent<Graphic>());
  // The range may have been changed since the value was set, so it is cleaned again.
  value_ = Clean(value_);
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnPointerDrag(const PointerEvent& e) {
  // Ignores drags whose press was refused, and those that go on after the slider stops being
  // interactable.
  if (pressed() && IsInteractable()) SetFromPointer(e.position);
}

}  // namespace cretacea
