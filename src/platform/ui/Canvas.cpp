// Canvases: the registry, the per-frame layout of every tree and the draw-list walk.
#include "platform/ui/Canvas.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

// Keeps the enabled canvases in a registry, then lays out and draws the widget trees of the root
// ones. OnEnable and OnDisable maintain the registry, and All filters and sorts it afresh for both
// layout and drawing. Layout runs from an engine frame hook, places each root rectangle in pixels
// and records whether the canvas is visible. BuildDrawList relies on that flag, so it should
// follow the layout of the same frame. DrawTree then walks each tree depth first, carrying the
// combined alpha downwards.
struct Registry {
  std::vector<Ref<Canvas>> canvases;
};
// Allocated once and never deleted, so it stays usable while other static objects are being
// destroyed.
Registry& R() {
  static auto* r = new Registry();
  return *r;
}
// The comma expression registers both hooks during static initialization; the constant exists only
// to trigger that.
[[maybe_unused]] const bool kHooksRegistered = (Engine::OnReset([] { R() = Registry{}; }),
                                                Engine::OnFrameLayout([] { Canvas::LayoutAll(); }), true);

// Scene order of an object: the creation order of its root, then the sibling indices down to it.
std::vector<int64_t> ScenePath(const Transform* t) {
  std::vector<int64_t> path;
  // Collected from the object upwards, then reversed, so that paths compare from the root. A
  // parent's path is a prefix of its child's and sorts first.
  for (; t; t = t->parent())
    path.push_back(t->parent() ? t->GetSiblingIndex() : static_cast<int64_t>(t->gameObject()->creationSerial()));
  std::reverse(path.begin(), path.end());
  return path;
}

float ScreenMatch() {
  // The smaller ratio wins so both dimensions fit: a 1080 x 2400 screen gives min(1, 1.25) = 1.
  return std::min(static_cast<float>(Screen::width()) / Canvas::kReferenceWidth,
                  static_cast<float>(Screen::height()) / Canvas::kReferenceHeight);
}

// Draws one object's graphics and then its children, in sibling order, under the groups' alpha; a
// mask clips its children (its own graphic lies inside its rectangle anyway).
void DrawTree(const Transform* t, float alpha, UiDrawList& out) {
  const GameObject* go = t->gameObject();
  const RectTransform* rt = RectTransform::Of(go);
  const RectMask* mask = nullptr;
  if (rt) {
    const RectTransform::Parts& parts = rt->parts();
    // An object's own groups are applied before its graphics, so they fade the object itself as
    // well as its children.
    for (const CanvasGroup* g : parts.groups)
      if (g->enabled()) alpha *= g->alpha;
    // Nothing below can become visible again, because alpha is only multiplied on the way down.
    // Leaving here also comes before the clip push, keeping pushes and pops paired.
    if (alpha <= 0.f) return;
    if (parts.mask && parts.mask->enabled()) mask = parts.mask;
    for (const Graphic* g : parts.graphics)
      if (g->enabled()) g->Draw(out, alpha);
  } else {  // an object without a rectangle: only groups count
    for (const auto& c : go->components())
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) alpha *= g->alpha;
    if (alpha <= 0.f) return;
  }
  if (t->children().empty()) return;
  if (mask) out.PushClip(mask->ClipRect());
  for (const Transform* ch : t->children())
    if (ch->gameObject()->activeSelf()) DrawTree(ch, alpha, out);
  if (mask) out.PopClip();
}

}  // namespace

float Canvas::scaleFactor() const {
  const float match = ScreenMatch();
  return mode == CanvasMode::WorldSpace ? match * worldScale : match;
}

bool Canvas::isRoot() const {
  // The search starts at the parent, so the canvas does not count itself.
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Vec2 Canvas::canvasSize() const {
  if (mode == CanvasMode::WorldSpace) {
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->sizeDelta() : Vec2(0.f);
  }
  const float s = scaleFactor();
  if (s <= 0.f) return Vec2(0.f);
  // Dividing by the scale turns pixels into canvas units: 720 x 1280 at scale 2/3 gives 1080 x
  // 1920.
  return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
}

void Canvas::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Ref<Canvas> self(this);
  // Enabling twice must not list a canvas twice, or it would be laid out and drawn twice.
  if (std::find(R().canvases.begin(), R().canvases.end(), self) == R().canvases.end()) R().canvases.push_back(self);
}

void Canvas::OnDisable() {
  Ref<Canvas> self(this);
  // Dead references are swept out at the same time.
  std::erase_if(R().canvases, [&](const Ref<Canvas>& c) { return c == self || !c.Alive(); });
}

std::vector<Canvas*> Canvas::All() {
  struct Entry {
    Canvas* canvas;
    std::vector<int64_t> path;
  };
  std::vector<Entry> list;
  for (const auto& r : R().canvases) {
    Canvas* c = r.Get();
    // Nested canvases are left out here because the walk of their root's tree already reaches
    // them.
    if (c && c->isActiveAndEnabled() && c->isRoot()) list.push_back({c, ScenePath(c->transform())});
  }
  // Paths are computed once per canvas before sorting, so the comparisons need not climb the
  // hierarchy.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.path < b.path;
  });
  std::vector<Canvas*> out;
  out.reserve(list.size());
  for (const Entry& e : list) out.push_back(e.canvas);
  return out;
}

void Canvas::Layout() {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  const float s = scaleFactor();
  if (mode == CanvasMode::ScreenOverlay) {
    visible_ = true;
    rt->LayoutRoot(canvasSize(), Vec2(s), Vec2(0.f));
    return;
  }
  Camera* cam = Camera::main();
  if (!cam) {
    visible_ = false;
    return;
  }
  const Vec3 p = cam->WorldToScreenPoint(transform()->position());
  // A point nearer than the near plane or behind the camera has no usable projection, and
  // non-finite coordinates would spoil the layout.
  visible_ = p.z >= cam->nearClipPlane && std::isfinite(p.x) && std::isfinite(p.y);
  if (!visible_) return;
  const Vec2 size = canvasSize();
  // Moves the origin so that the pivot lands on the projected point. Size 200 x 100 at scale 0.5
  // with pivot 0.5 shifts it by 50 and 25 pixels.
  rt->LayoutRoot(size, Vec2(s), Vec2(p.x, p.y) - rt->pivot * size * s);
}

void Canvas::LayoutAll() {
  for (Canvas* c : All()) c->Layout();
}

void Canvas::BuildDrawList(UiDrawList& out) {
  out.Clear();
  for (Canvas* c : All()) {
    if (!c->visible_) continue;
    DrawTree(c->transform(), 1.f, out);
  }
}

}  // namespace cretacea
