// Base of the widgets that draw: a colour and whether the widget takes pointer hits (raycast target).
// A graphic on an active object of a canvas registers itself with the pointer router while enabled.
#pragma once

#include "platform/input/PointerTarget.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/window/PixelBuffer.h"

namespace cretacea {

class RectTransform;
class UiDrawList;

class Graphic : public Component, public PointerTarget {
 public:
  // The colour the game sets; drawing multiplies the state tint and the groups' alpha into it.
  Vec4 color{1.f, 1.f, 1.f, 1.f};
  bool raycastTarget = true;
  // Set by a selectable (button, toggle ...) that targets this graphic: its state's tint.
  Vec4 stateTint{1.f, 1.f, 1.f, 1.f};

  RectTransform* rectTransform() const;
  void SetColor(const Vec4& c) { color = c; }
  void SetAlpha(float a) { color.w = a; }

  // color x stateTint x (1, 1, 1, groupAlpha), clamped, as 8-bit.
  Rgba8 DrawColor(float groupAlpha) const;
  static Rgba8 ToRgba8(const Vec4& c);
  // A screen point (origin bottom-left) in draw-list pixels (origin top-left).
  static Vec2 ToListPoint(const Vec2& screenPoint);

  // Appends this graphic's triangles (the group alpha is passed in).
  virtual void Draw(UiDrawList& out, float groupAlpha) const = 0;

  bool PointerHit(const Vec2& screenPoint) const override;
  int PointerCanvasOrder() const override;

  // Gives the object a rectangle when it has none.
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cretacea
