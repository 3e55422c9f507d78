// Scale compensation against a scaling parent.
#include "core/IgnoreParentScale.h"

#include "platform/object/Transform.h"

namespace cretacea {

void IgnoreParentScale::Start() {
  Vec3 own = transform()->localScale();
  FixeScaleX = own.x;
  FixeScaleY = own.y;
  FixeScaleZ = own.z;
}

void IgnoreParentScale::Update() {
  Transform* parent = Parent.Get();
  if (!parent) return;
  Vec3 p = parent->localScale();
  // A parent scaled to nothing hides the child anyway; dividing by it would give an endless scale.
  if (p.x == 0.f || p.y == 0.f || p.z == 0.f) return;
  scale = Vec3(FixeScaleX / p.x, FixeScaleY / p.y, FixeScaleZ / p.z);
  transform()->SetLocalScale(scale);
}

}  // namespace cretacea
