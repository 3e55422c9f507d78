// Base of the widgets that draw: a colour and whether the widget takes pointer hits (raycast target).
// A graphic on an active object of a canvas registers itself with the pointer router while enabled.
#pragma once

#include "platform/input/PointerTarget.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace cretacea {

class RectTransform;
class UiDrawList;

class Graphic : public Component, public PointerTarget {
 public:
  Vec4 color{1.f, 1.f, 1.f, 1.f};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  void SetColor(const Vec4& c) { color = c; }

  // Appends this graphic's triangles (the group alpha is passed in).
  virtual void Draw(UiDrawList& out, float groupAlpha) const = 0;

  bool PointerHit(const Vec2& screenPoint) const override;
  int PointerCanvasOrder() const override;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cretacea
