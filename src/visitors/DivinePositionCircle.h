// Lays out seat points evenly on a circle around the object, facing its forward direction, at creation.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class DivinePositionCircle : public Component {
 public:
  int numberOfPosition = 0;
  float distanceFromCenter = 0.f;  // the radius
  // Resource path of the seat point's template.
  std::string seatTemplate;

  void Awake() override { SpawnCircle(); }

  void SpawnCircle();
  // The point of seat `order`: whole degrees 360 / count apart (integer division), from +z towards +x.
  Vec3 GetAngle(const Vec3& center, float radius, int order) const;
};

}  // namespace cretacea
