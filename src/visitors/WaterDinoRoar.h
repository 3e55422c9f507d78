// The sea creature's roar state: leaving it lets a tap roar again.
#pragma once

#include "platform/animator/AnimatorStateBehaviour.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AdditionalGuestManager;

class WaterDinoRoar : public AnimatorStateBehaviour {
 public:
  Ref<AdditionalGuestManager> _additionalGuestManager;

  void OnStateExit(Animator& animator) override;
};

}  // namespace cretacea
