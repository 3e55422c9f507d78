// Base of the track rides' mechanisms: it knows its attraction among its parents.
#pragma once

#include "constructions/SubConstructionBase.h"

namespace cretacea {

class AbstractPlayableConstruction;

class AbstractSpline : public SubConstructionBase {
 public:
  AbstractPlayableConstruction* PlayableConstruction() const;

  void Start() override;

 protected:
  Ref<AbstractPlayableConstruction> _playableConstruction;
};

}  // namespace cretacea
