// Ray against box: the slab test in the box's local space, where the ray keeps its parameter.
#include "platform/physics/BoxCollider.h"

#include "platform/object/Transform.h"

#include <limits>

namespace cretacea {

std::optional<ColliderHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Transform* t = transform();
  Vec3 scale = t->lossyScale();
  if (std::abs(scale.x * scale.y * scale.z) < 1e-12f || glm::length(ray.direction) < 0.5f) return std::nullopt;
  // Local space is an affine image of world space, so o + s*d maps to lo + s*ld with the same s.
  Vec3 lo = t->InverseTransformPoint(ray.origin);
  Vec3 ld = t->InverseTransformPoint(ray.origin + ray.direction) - lo;
  Vec3 half = glm::abs(size) * 0.5f;
  Vec3 mn = center - half, mx = center + half;

  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.f;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(ld[a]) < 1e-12f) {
      if (lo[a] < mn[a] || lo[a] > mx[a]) return std::nullopt;
      continue;
    }
    float t1 = (mn[a] - lo[a]) / ld[a];
    float t2 = (mx[a] - lo[a]) / ld[a];
    float sign = -1.f;  // entering through the min face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.f;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = a;
      enterSign = sign;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return std::nullopt;
  }
  if (enterAxis < 0 || tEnter < 0.f || tEnter > maxDistance) return std::nullopt;
  ColliderHit hit;
  hit.distance = tEnter;
  hit.point = ray.GetPoint(tEnter);
  Vec3 ln(0.f);
  ln[enterAxis] = enterSign;
  // Normals take the inverse scale; the rotation carries them to world space.
  hit.normal = Math::Normalized(t->rotation() * (ln / scale));
  return hit;
}

}  // namespace cretacea
