// Track car: its follower, still at creation.
#include "constructions/AbstractTrain.h"

#include "platform/object/GameObject.h"
#include "platform/spline/SplineFollower.h"

namespace cretacea {

// Holds the car's spline follower still from creation and restarts it at its current percent on
// request; without a follower both steps do nothing.
void AbstractTrain::Awake() {
  _splineFollower = Ref<SplineFollower>(gameObject()->GetComponent<SplineFollower>());
  if (SplineFollower* f = _splineFollower.Get()) f->follow = false;
}

void AbstractTrain::ReStart() {
  if (SplineFollower* f = _splineFollower.Get()) f->Restart(f->GetPercent());
}

}  // namespace cretacea
