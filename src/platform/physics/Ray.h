// A half-line in world space: an origin and a unit direction.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{0.f, 0.f, 1.f};

  Ray() = default;
  // The direction is normalised (a zero direction stays zero and hits nothing).
  Ray(const Vec3& o, const Vec3& d) : origin(o), direction(Math::Normalized(d)) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace cretacea
