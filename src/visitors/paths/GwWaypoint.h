// One point of a path handed to a mover: where to head and the speed factor on the way there.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

struct GwWaypoint {
  Vec3 position{0.f};
  // Multiplies the mover's speed while it heads for this point (the connection's speed weight).
  float speed = 1.f;

  bool operator==(const GwWaypoint&) const = default;
};

}  // namespace cretacea
