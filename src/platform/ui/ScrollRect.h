// A scroll view: drags over it (also ones that begin on a button inside it, which then does not click)
// move its content within the viewport, clamped so the content never leaves a gap at an edge. The
// viewport (with a RectMask) clips what lies outside it.
#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <string>

namespace cretacea {

class ScrollRect : public Component, public PointerHandler {
 public:
  // By default the child named `contentChild` and the child named `viewportChild` (else the scroll
  // view's own rectangle).
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  std::string contentChild = "Content";
  std::string viewportChild = "Viewport";
  bool horizontal = false;
  bool vertical = true;
  // Drags may not pull the content past its edges.
  bool clamped = true;
  // Called with the normalised position whenever a drag or a set moves the content.
  std::function<void(Vec2)> onValueChanged;

  // 0..1 per axis: x 0 = left edge shown, y 1 = top edge shown (as laid out now).
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 n);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  void Awake() override;
  // Links left empty are looked up again once the children exist (built after the component in code).
  void Start() override { Bind(); }
  void OnPointerDrag(const PointerEvent& e) override;
  bool TakesDrag() const override { return true; }

 private:
  void Bind();
  // Moves the content by `pixels` from where it was laid out, clamped; lays the tree out again.
  void MoveContent(Vec2 fromPosition, const UiRect& fromRect, Vec2 pixels);
  Vec2 dragStartPosition_{0.f};
  Vec2 dragStartPointer_{0.f};
  UiRect dragStartRect_;
};

}  // namespace cretacea
