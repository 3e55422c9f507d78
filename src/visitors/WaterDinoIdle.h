// The sea creature's idle state: leaving it lets a tap roar again and clears "IsCanIdle".
#pragma once

#include "platform/animator/AnimatorStateBehaviour.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AdditionalGuestManager;

class WaterDinoIdle : public AnimatorStateBehaviour {
 public:
  static constexpr const char* IsCanIdle = "IsCanIdle";
  Ref<AdditionalGuestManager> _additionalGuestManager;

  void OnStateExit(Animator& animator) override;
};

}  // namespace cretacea
