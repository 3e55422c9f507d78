// Graphics: colour arithmetic, pointer hits inside the laid-out rectangle, router registration.
#include "platform/ui/Graphic.h"

#include "platform/camera/Screen.h"
#include "platform/input/PointerRouter.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace cretacea {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Rgba8 Graphic::ToRgba8(const Vec4& c) {
  // The clamp comes before the cast because a tint above 1 can push a channel past 255, which a
  // uint8_t can't hold. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return Rgba8{ch(c.x), ch(c.y), ch(c.z), ch(c.w)};
}

Rgba8 Graphic::DrawColor(float groupAlpha) const {
  Vec4 c = color * stateTint;
  c.w *= groupAlpha;
  return ToRgba8(c);
}

Vec2 Graphic::ToListPoint(const Vec2& p) { return Vec2(p.x, static_cast<float>(Screen::height()) - p.y); }

bool Graphic::PointerHit(const Vec2& screenPoint) const {
  if (!raycastTarget) return false;
  const RectTransform* rt = rectTransform();
  // A layout stamp of 0 means no layout has reached the rectangle yet, so its screenRect can't be
  // tested. The cheap rectangle test also comes before the canvas, group and mask lookups.
  if (!rt || rt->layoutStamp() == 0 || !rt->screenRect().Contains(screenPoint)) return false;
  const Canvas* canvas = rt->rootCanvas();
  if (!canvas || !canvas->isActiveAndEnabled() || !canvas->visible()) return false;
  return CanvasGroup::BlocksRaycastsOf(gameObject()) && RectMask::PointInsideMasks(gameObject(), screenPoint);
}

int Graphic::PointerCanvasOrder() const {
  const RectTransform* rt = rectTransform();
  const Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
  return canvas ? canvas->sortingOrder : 0;
}

void Graphic::Awake() {
  // Draw and PointerHit both work from a RectTransform, so one is added here unless the object
  // already has it.
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  RectTransform::PartsChanged();
}

void Graphic::OnDestroy() { RectTransform::PartsChanged(); }

// The router is handed a bare pointer to this graphic, so each registration must be paired with
// the removal in OnDisable.
void Graphic::OnEnable() { PointerRouter::RegisterTarget(this); }

void Graphic::OnDisable() { PointerRouter::UnregisterTarget(this); }

}  // namespace cretacea
