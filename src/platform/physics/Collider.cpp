// Colliders join the ray-cast set while enabled.
#include "platform/physics/Collider.h"

#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"

namespace cretacea {

Vec3 Collider::WorldCenter() const { return transform()->TransformPoint(center); }

void Collider::OnEnable() { Physics::Register(this); }
void Collider::OnDisable() { Physics::Unregister(this); }

}  // namespace cretacea
