// What the window host draws for an object: a simple solid (box, cylinder, sphere), the ground plane,
// a water plane or a ribbon along a path, with a colour and a size. Data only.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace cretacea {

enum class ShapeKind { Box, Cylinder, Sphere, Plane, Water, PathRibbon };

class Shape final : public Component {
 public:
  Shape() = default;
  Shape(ShapeKind k, Vec4 c, Vec3 s) : kind(k), color(c), size(s) {}

  ShapeKind kind = ShapeKind::Box;
  Vec4 color{1.f};  // rgba, 0..1
  Vec3 size{1.f};   // in the object's local units
};

}  // namespace cretacea
