// Group of marked points.
#include "visitors/GroupOfPosition.h"

#include "platform/object/GameObject.h"

namespace cretacea {

void GroupOfPosition::Awake() {
  _spherePositions.clear();
  for (SpherePosition* p : gameObject()->GetComponentsInChildren<SpherePosition>()) _spherePositions.emplace_back(p);
}

}  // namespace cretacea
