// Base of a car that runs along a track: it holds the car's spline follower, which stands still until
// the ride switches automatic following on.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplineFollower.h"

namespace cretacea {

class AbstractTrain : public Component {
 public:
  SplineFollower* _SplineFollower() const { return _splineFollower.Get(); }

  void Awake() override;
  // Starts the follower over at the percent where it stands.
  void ReStart();

 protected:
  Ref<SplineFollower> _splineFollower;
};

}  // namespace cretacea
