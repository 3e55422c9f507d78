// A photo spot, a side stop: by its chance a visitor walks to the spot and poses for a picture.
#pragma once

#include "constructions/AbstractAdditionalConstruction.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"

namespace cretacea {

class EffectManager;

class PhotoArea : public AbstractAdditionalConstruction {
 public:
  inline static const Vec3 kPoseEuler{0.f, 270.f, 0.f};
  static constexpr float kTrialSpeed = 15.f;

  int nodePosition = 0;              // scene: the spot's footpath node
  int percentage = 0;                // scene: chance in percent
  float delaySecondToGetFood = 4.f;  // how long the visitor poses
  Ref<EffectManager> _effectManager;

  void Awake() override;
  void ExecuteLogic(Guest* guest, Callback callback) override;
  // Scene-bound trial: a fresh visitor from the pool, then back to the pool; later trials always pose.
  void SpawnGuestToTakePhoto();
};

}  // namespace cretacea
