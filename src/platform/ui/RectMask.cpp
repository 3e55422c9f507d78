// Rectangular masks: the clip of the draw list and of pointer hits.
#include "platform/ui/RectMask.h"

#include "platform/camera/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace cretacea {

// Turns the rectangle of the last layout into a clip for drawing and a test for pointer hits.
// Waking and being destroyed both tell RectTransform, whose cached mask pointer would otherwise go
// stale.
void RectMask::Awake() { RectTransform::PartsChanged(); }
void RectMask::OnDestroy() { RectTransform::PartsChanged(); }

UiClipRect RectMask::ClipRect() const {
  const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return UiClipRect{};
  const UiRect& r = rt->screenRect();
  const float h = static_cast<float>(Screen::height());
  // Rounded outwards so partly covered edge pixels stay visible: 10.2 to 20.5 becomes 10 to 21.
  const int x0 = static_cast<int>(std::floor(r.min.x)), x1 = static_cast<int>(std::ceil(r.max.x));
  // Flips y, so the top edge r.max.y gives the smaller value y0.
  const int y0 = static_cast<int>(std::floor(h - r.max.y)), y1 = static_cast<int>(std::ceil(h - r.min.y));
  return UiClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool RectMask::PointInsideMasks(const GameObject* go, const Vec2& p) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    const RectMask* m = t->gameObject()->GetComponent<RectMask>();
    // A disabled mask does not end the walk; masks further up still count.
    if (!m || !m->enabled()) continue;
    const RectTransform* rt = t->gameObject()->GetComponent<RectTransform>();
    if (rt && !rt->screenRect().Contains(p)) return false;
  }
  return true;
}

}  // namespace cretacea
