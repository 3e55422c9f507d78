// The hook by which screen widgets take pointer hits ahead of the park's colliders. A widget component
// implements this interface and registers itself with the pointer router while it is enabled.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // True when the screen point falls on the widget and the widget takes pointer hits.
  virtual bool PointerHit(const Vec2& screenPoint) const = 0;
  // Sort order of the widget's canvas: a higher canvas is drawn over a lower one. Within one canvas,
  // later siblings (and children after their parents) are on top.
  virtual int PointerCanvasOrder() const = 0;
};

}  // namespace cretacea
