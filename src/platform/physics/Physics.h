// Ray casts against the enabled colliders of active objects.
#pragma once

#include "platform/physics/Ray.h"

#include <cstdint>
#include <limits>

namespace cretacea {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;  // valid for the frame of the cast
  GameObject* gameObject = nullptr;
  Vec3 point{0.f};
  Vec3 normal{0.f};
  float distance = 0.f;
};

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  // The nearest hit along the ray within maxDistance among enabled colliders on active objects whose
  // layer is in the mask. Equal distances go to the collider created first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      uint32_t layerMask = kAllLayers);

  // Colliders join and leave the cast set as they are enabled and disabled.
  static void Register(Collider* c);
  static void Unregister(Collider* c);
  static size_t ColliderCount();
};

}  // namespace cretacea
