// The water-dinosaur ride's train: every ride is one lap, and its speed also drives the dinosaur's
// swimming animation.
#pragma once

#include "constructions/SplineGameShowPeople.h"
#include "platform/reactive/Reactive.h"

namespace cretacea {

class SubWaterDino : public SplineGameShowPeople {
 public:
  // The animation speed: the train speed / 5.
  ReactiveValue<float> _multiplier{1.f};

  void OnEndReached() override;
  void CaculateSpeed() override;
};

}  // namespace cretacea
