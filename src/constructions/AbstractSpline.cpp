// Track ride base: its attraction.
#include "constructions/AbstractSpline.h"

#include "constructions/AbstractPlayableConstruction.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// Gives a track ride access to its attraction, which Start finds among the parents and keeps;
// until Start has run, the answer is null.
AbstractPlayableConstruction* AbstractSpline::PlayableConstruction() const { return _playableConstruction.Get(); }

void AbstractSpline::Start() {
  _playableConstruction =
      Ref<AbstractPlayableConstruction>(gameObject()->GetComponentInParent<AbstractPlayableConstruction>());
}

}  // namespace cretacea
