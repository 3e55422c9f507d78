// The restroom, a side stop: by its chance a visitor goes into a random toilet, makes a sound, comes out
// after a few seconds and sometimes says something about it.
#pragma once

#include "constructions/AbstractAdditionalConstruction.h"
#include "platform/object/InterfaceRef.h"

#include <string>
#include <vector>

namespace cretacea {

class RestroomBubble;

class WcArea : public AbstractAdditionalConstruction {
 public:
  static constexpr float kBubbleDelay = 2.f;
  static constexpr float kTrialSpeed = 15.f;

  std::vector<int> slotList;  // scene: toilet nodes
  float percentage = 0.f;     // scene: chance in percent that a visitor goes in
  float delayOutSecond = 3.f;
  std::string _fartFX = "FartFX";
  // The bubble manager (a RestroomBubble component), found before the first frame.
  InterfaceRef<RestroomBubble> _bubbleTextManager;
  float percentageOfBubbleWC = 30.f;

  void Start() override;
  void ExecuteLogic(Guest* guest, Callback callback) override;
  // Scene-bound trial: a fresh visitor from the pool always goes in, then back to the pool.
  void SpawnGuestAndGoToWc();
};

}  // namespace cretacea
