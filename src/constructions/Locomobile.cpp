// Scenery lead car: its own laps and the restart of its cars.
#include "constructions/Locomobile.h"

#include "platform/log/Log.h"
#include "platform/spline/SplineFollower.h"

namespace cretacea {

// Sets up the lead car's follower as halted, at uniform speed, and then lets a pass counter in the
// end-of-track callback decide when the whole train starts over.
void Locomobile::Awake() {
  AbstractTrain::Awake();
  SplineFollower* f = _SplineFollower();
  if (!f) {
    Log::Error("SplineFollower Component NULL");
    return;
  }
  f->follow = false;
  f->followMode = SplineFollowMode::Uniform;
  f->followSpeed = _speed;
}

void Locomobile::Start() {
  SplineFollower* f = _SplineFollower();
  if (!f) return;
  Ref<Locomobile> self(this);
  f->AddEndReached([self] {
    Locomobile* l = self.Get();
    if (!l) return;
    // The count starts at 1: the first pass sees 1 and only counts, the second sees 2 and
    // restarts, the third sees 3 and only counts.
    const bool even = l->_count % 2 == 0;
    ++l->_count;
    if (!even) return;
    if (SplineFollower* own = l->_SplineFollower()) own->Restart(0.0);
    for (const Ref<AbstractTrain>& r : l->_abstractTrain)
      if (AbstractTrain* car = r.Get()) {
        if (SplineFollower* cf = car->_SplineFollower()) cf->follow = false;
        car->ReStart();
      }
  });
}

}  // namespace cretacea
