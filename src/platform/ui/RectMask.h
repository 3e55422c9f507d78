// Clips everything drawn below it to its own rectangle, and the pointer too: a widget under a mask
// takes hits only inside the mask (scroll views show their content through one).
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/ui/UiDrawList.h"

namespace cretacea {

class GameObject;

class RectMask : public Component {
 public:
  // The rectangle from the last layout in draw-list pixels (origin top-left).
  UiClipRect ClipRect() const;
  // True unless an enabled mask above `go` (its own included) leaves the screen point out.
  static bool PointInsideMasks(const GameObject* go, const Vec2& screenPoint);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace cretacea
