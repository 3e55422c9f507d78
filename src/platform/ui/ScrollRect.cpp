// Scroll views: content dragged within the viewport, clamped at its edges, in canvas units.
#include "platform/ui/ScrollRect.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/NamedChild.h"

#include <algorithm>

namespace cretacea {
namespace {

// Screen pixels per canvas unit in the content's parent (where its anchored position lives).
Vec2 ParentScale(const RectTransform* content) {
  // Layout has already multiplied the content's own local scale into pixelScale, so it is divided
  // out again: a pixel scale of 1 with a local scale of 0.5 gives 2 for the parent.
  const Vec3 ls = content->transform()->localScale();
  Vec2 s = content->pixelScale();
  if (ls.x != 0.f) s.x /= ls.x;
  if (ls.y != 0.f) s.y /= ls.y;
  // MoveContent divides by this, so it must be positive and never zero.
  return glm::max(glm::abs(s), Vec2(1e-6f));
}

// The shift along one axis that keeps [cMin, cMax] covering [vMin, vMax] (or, when smaller, aligned
// at `alignMax` ? the top : the left).
float ClampShift(float cMin, float cMax, float vMin, float vMax, bool alignMax) {
  // Content no larger than the viewport has no room to scroll and is pinned to one edge.
  if (cMax - cMin <= vMax - vMin) return alignMax ? vMax - cMax : vMin - cMin;
  // Content from 10 to 300 over a viewport from 0 to 200 leaves a gap of 10 at the low edge, so
  // the shift is -10.
  if (cMin > vMin) return vMin - cMin;
  if (cMax < vMax) return vMax - cMax;
  return 0.f;
}

}  // namespace

void ScrollRect::Awake() { Bind(); }

void ScrollRect::Bind() {
  // Only fills an empty link, so calling Bind from both Awake and Start keeps a link that was set
  // by hand.
  if (!content) content = Ref<RectTransform>(NamedChild<RectTransform>(gameObject(), contentChild));
  RectTransform* own = gameObject()->GetComponent<RectTransform>();
  RectTransform* v = NamedChild<RectTransform>(gameObject(), viewportChild);
  // The view's own rectangle may be just the fallback from Awake, before the children existed, so
  // a named child found later replaces it.
  if (v && (!viewport || viewport.Get() == own))
    viewport = Ref<RectTransform>(v);
  else if (!viewport)
    viewport = Ref<RectTransform>(own);
}

// The position and rectangle must come from the same moment, and pixels is the whole shift from
// there, not a step since the last call.
void ScrollRect::MoveContent(Vec2 fromPosition, const UiRect& fromRect, Vec2 pixels) {
  RectTransform* c = content.Get();
  RectTransform* v = viewport.Get();
  if (!c || !v) return;
  if (!horizontal) pixels.x = 0.f;
  if (!vertical) pixels.y = 0.f;
  if (clamped) {
    const UiRect& vr = v->screenRect();
    if (horizontal)
      pixels.x += ClampShift(fromRect.min.x + pixels.x, fromRect.max.x + pixels.x, vr.min.x, vr.max.x, false);
    if (vertical)
      pixels.y += ClampShift(fromRect.min.y + pixels.y, fromRect.max.y + pixels.y, vr.min.y, vr.max.y, true);
  }
  // Clamping was done in screen pixels; the anchored position is in the parent's units.
  c->SetAnchoredPosition(fromPosition + pixels / ParentScale(c));
  // Laid out at once, so the callback below gets the position after the move.
  if (Canvas* canvas = c->rootCanvas()) canvas->Layout();
  if (onValueChanged) onValueChanged(normalizedPosition());
}

void ScrollRect::OnPointerDrag(const PointerEvent& e) {
  RectTransform* c = content.Get();
  if (!c) return;
  // The start is kept for the whole drag and each event measures from it. Clamped distance
  // therefore never adds up: after pulling 50 pixels past an edge, the pointer must come back
  // those 50 before the content follows.
  if (e.dragBegin) {
    dragStartPosition_ = c->anchoredPosition();
    dragStartPointer_ = e.pressPosition;
    dragStartRect_ = c->screenRect();
  }
  MoveContent(dragStartPosition_, dragStartRect_, e.position - dragStartPointer_);
}

Vec2 ScrollRect::normalizedPosition() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = viewport.Get();
  if (!c || !v) return Vec2(0.f);
  const UiRect& cr = c->screenRect();
  const UiRect& vr = v->screenRect();
  // The answer for an axis without spare room: the left and top edges are showing.
  Vec2 n(0.f, 1.f);
  const float spareX = cr.size().x - vr.size().x, spareY = cr.size().y - vr.size().y;
  if (spareX > 0.f) n.x = std::clamp((vr.min.x - cr.min.x) / spareX, 0.f, 1.f);
  // Content 600 high in a viewport of 200 has 400 to spare; with its bottom 100 below the
  // viewport's, y is 0.25.
  if (spareY > 0.f) n.y = std::clamp((vr.min.y - cr.min.y) / spareY, 0.f, 1.f);
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  RectTransform* c = content.Get();
  RectTransform* v = viewport.Get();
  if (!c || !v) return;
  // Brings the rectangles up to date first, as content or sizes may have changed since the last
  // layout.
  if (Canvas* canvas = c->rootCanvas()) canvas->Layout();
  const UiRect cr = c->screenRect();
  const UiRect& vr = v->screenRect();
  n = glm::clamp(n, Vec2(0.f), Vec2(1.f));
  const Vec2 spare = glm::max(cr.size() - vr.size(), Vec2(0.f));
  // Wanted content min: the viewport's min less the spare share.
  const Vec2 wantMin = vr.min - spare * n;
  Vec2 pixels = wantMin - cr.min;
  if (spare.x <= 0.f) pixels.x = vr.min.x - cr.min.x;
  // Content that fits is aligned at the top, as ClampShift does, and this holds with clamping off
  // too.
  if (spare.y <= 0.f) pixels.y = vr.max.y - cr.max.y;
  MoveContent(c->anchoredPosition(), cr, pixels);
}

// Passes the current x along, so only the vertical position is asked to change.
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition(Vec2(normalizedPosition().x, y)); }

}  // namespace cretacea
