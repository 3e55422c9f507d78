// The two pivots that let a car back out of its parking place: the backward pivot carries a second car
// mover that drives the whole car backwards while the car hangs under it, the forward pivot (the car's
// own mover) takes over again afterwards.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Transform;

class CarBackWardController : public Component {
 public:
  // The car body, the forward pivot and the backward pivot (scene).
  Ref<Transform> _car;
  Ref<Transform> _carForwardParent;
  Ref<Transform> _carBackwardParent;

  Transform* CarForwardParent() const;
  Transform* CarBackwardParent() const;

  // The forward pivot lets go of its children; body, forward pivot and this object hang under the
  // backward pivot.
  void ChangeToBackwardParent();
  // The same with the roles swapped.
  void ChangeToForwardParent();

 private:
  void Swap(Transform* from, Transform* to);
};

}  // namespace cretacea
