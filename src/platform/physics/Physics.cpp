// The set of enabled colliders and the nearest-hit ray cast over it.
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <vector>

namespace cretacea {
namespace {

// Never destroyed, so colliders torn down at exit may still leave it.
std::vector<Ref<Collider>>& Colliders() {
  static auto* colliders = new std::vector<Ref<Collider>>();
  return *colliders;
}
// The comma expression registers the callback during static initialization; the stored true only
// gives the constant a value.
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { Colliders().clear(); }), true);

}  // namespace

void Physics::Register(Collider* c) {
  if (!c) return;
  Ref<Collider> r(c);
  // Refs compare by id, so enabling a collider that is already listed adds no second entry.
  if (std::find(Colliders().begin(), Colliders().end(), r) == Colliders().end()) Colliders().push_back(r);
}

void Physics::Unregister(Collider* c) {
  Ref<Collider> r(c);
  // Entries of destroyed colliders are dropped in the same pass.
  std::erase_if(Colliders(), [&](const Ref<Collider>& x) { return x == r || !x.Alive(); });
}

size_t Physics::ColliderCount() {
  std::erase_if(Colliders(), [](const Ref<Collider>& x) { return !x.Alive(); });
  return Colliders().size();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  Collider* best = nullptr;
  ColliderHit bestHit;
  for (const auto& ref : Colliders()) {
    Collider* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // The range test comes first because shifting by a negative count or by 32 is undefined. Layer
    // 3 needs bit 1 << 3 = 8 in the mask.
    if (c->layer < 0 || c->layer > 31 || !(layerMask & (1u << c->layer))) continue;
    auto h = c->Intersect(ray, maxDistance);
    if (!h) continue;
    // Equal distances go to the collider created earlier, so the result does not depend on the
    // order in which colliders were enabled.
    if (!best || h->distance < bestHit.distance ||
        (h->distance == bestHit.distance && c->creationSerial() < best->creationSerial())) {
      best = c;
      bestHit = *h;
    }
  }
  // On a miss the caller's hit is left untouched.
  if (!best) return false;
  hit.collider = best;
  hit.gameObject = best->gameObject();
  hit.point = bestHit.point;
  hit.normal = bestHit.normal;
  hit.distance = bestHit.distance;
  return true;
}

}  // namespace cretacea
