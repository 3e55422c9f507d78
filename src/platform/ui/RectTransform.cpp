// Widget rectangles: anchors and pivot resolved from the parent down, mapped to screen pixels.
#include "platform/ui/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

#include <unordered_map>

namespace cretacea {
namespace {

// Works out widget rectangles from the parent down. LayoutIn resolves the anchors and hands the
// result to Place, which applies the local scale, stores the screen rectangle and goes on to the
// children; LayoutRoot starts the same walk from a fixed size. Setters only store values, so
// screenRect keeps its old answer until the next layout. Two shared structures keep lookups quick:
// an index from object to rectangle, and an epoch that makes every cached part list out of date at
// once.
uint64_t gLayoutSerial = 0;
// Starts above the 0 in partsEpoch_, so the first call of parts() has to build its list.
uint64_t gPartsEpoch = 1;

// Awake rectangles by object (an object's first rectangle).
std::unordered_map<const GameObject*, RectTransform*>& Index() {
  // Never deleted, so the map still exists if a rectangle is destroyed during program exit.
  static auto* index = new std::unordered_map<const GameObject*, RectTransform*>();
  return *index;
}
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { Index().clear(); }), true);

RectTransform* ParentRect(const RectTransform* rt) {
  // Begins at the parent, so a rectangle never finds itself, and passes over objects without one.
  for (const Transform* t = rt->transform()->parent(); t; t = t->parent())
    if (auto* p = t->gameObject()->GetComponent<RectTransform>()) return p;
  return nullptr;
}

// Children of `t` that have rectangles, looking through objects without one (they pass the parent's
// rectangle on).
void LayoutChildren(const Transform* t, const Vec2& min, const Vec2& size, const Vec2& scale, const Vec2& origin) {
  for (Transform* ch : t->children()) {
    GameObject* go = ch->gameObject();
    // Skips the whole subtree; rectangles in it keep the values of their last layout.
    if (!go->activeSelf()) continue;
    if (auto* rt = RectTransform::Of(go))
      rt->LayoutIn(min, size, scale, origin);
    else
      LayoutChildren(ch, min, size, scale, origin);
  }
}

}  // namespace

RectTransform* RectTransform::Of(const GameObject* go) {
  if (!go) return nullptr;
  auto& index = Index();
  if (auto it = index.find(go); it != index.end()) return it->second;
  return go->GetComponent<RectTransform>();  // not awake yet, or none
}

void RectTransform::PartsChanged() { ++gPartsEpoch; }

const RectTransform::Parts& RectTransform::parts() const {
  const auto& comps = gameObject()->components();
  // The count notices components added or removed, the epoch those that woke or were replaced
  // while the count stayed equal.
  if (partsCount_ == comps.size() && partsEpoch_ == gPartsEpoch) return parts_;
  partsCount_ = comps.size();
  partsEpoch_ = gPartsEpoch;
  parts_ = Parts{};
  for (const auto& c : comps) {
    if (!c->awoken() || c->destroyMarked()) continue;  // one that never woke tells nothing when it goes
    if (auto* g = dynamic_cast<Graphic*>(c.get()))
      parts_.graphics.push_back(g);
    else if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()))
      parts_.groups.push_back(cg);
    else if (auto* m = dynamic_cast<RectMask*>(c.get()); m && !parts_.mask)
      parts_.mask = m;
  }
  return parts_;
}

// emplace keeps an entry that is already there, so a second rectangle on the object does not
// displace the first.
void RectTransform::Awake() { Index().emplace(gameObject(), this); }

void RectTransform::OnDestroy() {
  auto& index = Index();
  // Only the indexed rectangle may take the entry out; a second one on the object must leave it
  // alone.
  if (auto it = index.find(gameObject()); it != index.end() && it->second == this) index.erase(it);
  PartsChanged();
}

void RectTransform::SetAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
void RectTransform::SetSizeDelta(Vec2 s) { sizeDelta_ = s; }

void RectTransform::Set(Vec2 anchorMinV, Vec2 anchorMaxV, Vec2 pivotV, Vec2 position, Vec2 size) {
  anchorMin = anchorMinV;
  anchorMax = anchorMaxV;
  pivot = pivotV;
  anchoredPosition_ = position;
  sizeDelta_ = size;
}

void RectTransform::Stretch() { Set(Vec2(0.f), Vec2(1.f), Vec2(0.5f), Vec2(0.f), Vec2(0.f)); }

Vec2 RectTransform::rectSize() const {
  // A root canvas gets its size from the canvas and not from anchors, which also ends the
  // recursion through the parents.
  if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRoot()) return c->canvasSize();
  RectTransform* parent = ParentRect(this);
  if (!parent) return sizeDelta_;
  // With a parent 800 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 800 * 0.5 +
  // 20 = 420.
  return parent->rectSize() * (anchorMax - anchorMin) + sizeDelta_;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

void RectTransform::LayoutFrom(const Vec2& parentMin, const Vec2& parentSize, float pixelsPerUnit,
                               const Vec2& origin) {
  LayoutIn(parentMin, parentSize, Vec2(pixelsPerUnit), origin);
}

void RectTransform::LayoutIn(const Vec2& parentMin, const Vec2& parentSize, const Vec2& scale, const Vec2& origin) {
  const Vec2 aMin = parentMin + anchorMin * parentSize;
  const Vec2 aMax = parentMin + anchorMax * parentSize;
  const Vec2 size = (aMax - aMin) + sizeDelta_;
  // The pivot sits at its share of the anchor span, then moves by the anchored position. In a
  // parent from 0 to 200 with anchors and pivot at 0.5, position 10 and size 100, the pivot lands
  // at 110 and the rectangle starts at 60.
  const Vec2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition_;
  Place(pivotPoint - size * pivot, size, scale, origin);
}

void RectTransform::LayoutRoot(const Vec2& size, const Vec2& scale, const Vec2& origin) {
  canvasMin_ = Vec2(0.f);
  canvasSize_ = size;
  pixelScale_ = scale;
  screenRect_.min = origin;
  screenRect_.max = origin + size * scale;
  layoutStamp_ = ++gLayoutSerial;
  LayoutChildren(transform(), canvasMin_, canvasSize_, scale, origin);
}

void RectTransform::Place(const Vec2& min, const Vec2& size, const Vec2& scale, const Vec2& origin) {
  canvasMin_ = min;
  canvasSize_ = size;
  // The local scale shrinks or grows the rectangle and everything in it about the pivot.
  const Vec3 ls = transform()->localScale();
  const Vec2 k(ls.x, ls.y);
  const Vec2 pivotPoint = min + size * pivot;
  // Moves the origin so that the pivot keeps its place on screen under the new scale. With origin
  // 0, scale 2, pivot point 50 and local scale 0.5, o is 50 and s is 1, so the pivot still lands
  // at 100.
  const Vec2 o = origin + scale * pivotPoint * (Vec2(1.f) - k);
  const Vec2 s = scale * k;
  pixelScale_ = s;
  const Vec2 a = o + min * s, b = o + (min + size) * s;
  // A negative local scale swaps the two corners; sorting them keeps min below max, which
  // UiRect::Contains relies on.
  screenRect_.min = glm::min(a, b);
  screenRect_.max = glm::max(a, b);
  layoutStamp_ = ++gLayoutSerial;
  // Children receive the scaled s and shifted o, so nested local scales multiply.
  LayoutChildren(transform(), min, size, s, o);
}

}  // namespace cretacea
