// The rectangle of a widget in its parent's rectangle: anchors (a share of the parent, 0..1), pivot,
// anchored position and size delta, in canvas units with y up. The layout pass (after the late update)
// works out every rectangle from its parent down and hands it in screen pixels to drawing and pointer
// tests. Sibling order is the transform's; later siblings are drawn over earlier ones.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cretacea {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectMask;

struct UiRect {
  Vec2 min{0.f};  // screen pixels, origin bottom-left (as the input layer gives positions)
  Vec2 max{0.f};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 p);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s);
  // Width and height in canvas units (size delta plus the anchors' share of the parent), as last laid out
  // or worked out now from the parent chain.
  Vec2 rectSize() const;
  // Convenience: anchors, pivot, position and size in one call.
  void Set(Vec2 anchorMinV, Vec2 anchorMaxV, Vec2 pivotV, Vec2 position, Vec2 size);
  // Stretches over the whole parent.
  void Stretch();

  // Screen rectangle in pixels from the last layout pass (the canvas's scale and the object's local scale
  // applied; rotations are not supported by widgets).
  const UiRect& screenRect() const { return screenRect_; }
  // The canvas this widget is drawn on (nearest in the parents, itself included), or nullptr.
  Canvas* canvas() const;
  // The outermost canvas above (itself included): the one that lays out and draws the tree.
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit along x and y at the last layout (canvas scale times local scales).
  Vec2 pixelScale() const { return pixelScale_; }
  // Rises with every layout of this rectangle (0: never laid out).
  uint64_t layoutStamp() const { return layoutStamp_; }
  // The rectangle in the canvas's units (origin bottom-left of the canvas) from the last layout.
  Vec2 canvasMin() const { return canvasMin_; }

  // The rectangle of an object, nullptr when it has none (quick: the per-frame walks use it).
  static RectTransform* Of(const GameObject* go);
  // The interface parts on this object, looked up again only after components came, went or woke.
  struct Parts {
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    RectMask* mask = nullptr;
  };
  const Parts& parts() const;
  // Interface components call this when they wake or are destroyed.
  static void PartsChanged();

  void Awake() override;
  void OnDestroy() override;

  // Layout: works out this rectangle and its children's from a parent rectangle in canvas units; a
  // canvas point p lands on the screen at origin + p * pixelsPerUnit.
  void LayoutFrom(const Vec2& parentMin, const Vec2& parentSize, float pixelsPerUnit, const Vec2& origin);
  // The same with a scale per axis (local scales of the parents applied).
  void LayoutIn(const Vec2& parentMin, const Vec2& parentSize, const Vec2& scale, const Vec2& origin);
  // A canvas root: this rectangle is [0, size] in canvas units; its children are laid out in it.
  void LayoutRoot(const Vec2& size, const Vec2& scale, const Vec2& origin);

 private:
  void Place(const Vec2& min, const Vec2& size, const Vec2& scale, const Vec2& origin);
  mutable Parts parts_;
  mutable size_t partsCount_ = SIZE_MAX;
  mutable uint64_t partsEpoch_ = 0;
  Vec2 pixelScale_{1.f};
  uint64_t layoutStamp_ = 0;
  Vec2 anchoredPosition_{0.f};
  Vec2 sizeDelta_{100.f, 100.f};
  UiRect screenRect_;
  Vec2 canvasMin_{0.f}, canvasSize_{0.f};  // in canvas units, from the last layout
};

}  // namespace cretacea
