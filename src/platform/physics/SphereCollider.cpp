// Ray against sphere.
#include "platform/physics/SphereCollider.h"

#include "platform/object/Transform.h"

namespace cretacea {

// Solves the ray-sphere quadratic in world space. The largest absolute scale axis sets the radius:
// 0.5 under scale (1, -3, 2) becomes 1.5.
float SphereCollider::WorldRadius() const {
  Vec3 s = glm::abs(transform()->lossyScale());
  return std::abs(radius) * std::max({s.x, s.y, s.z});
}

std::optional<ColliderHit> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
  float r = WorldRadius();
  if (r <= 0.f || glm::length(ray.direction) < 0.5f) return std::nullopt;
  Vec3 c = WorldCenter();
  Vec3 oc = ray.origin - c;
  if (glm::dot(oc, oc) < r * r) return std::nullopt;  // starts inside
  float b = glm::dot(oc, ray.direction);
  // The unit direction makes the leading coefficient 1. With r = 1, oc = (0, 0, -5) and direction
  // +z, b = -5, disc = 25 - 24 = 1 and t = 4.
  float disc = b * b - (glm::dot(oc, oc) - r * r);
  if (disc < 0.f) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t < 0.f || t > maxDistance) return std::nullopt;
  ColliderHit hit;
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = Math::Normalized(hit.point - c);
  return hit;
}

}  // namespace cretacea
