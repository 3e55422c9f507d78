// A lead car placed in a scene by itself (scenery): at every second pass of the end of its track it
// starts over, and so do the cars that follow it.
#pragma once

#include <vector>

#include "constructions/AbstractTrain.h"

namespace cretacea {

class Locomobile : public AbstractTrain {
 public:
  float _speed = 1.f;
  std::vector<Ref<AbstractTrain>> _abstractTrain;
  int _count = 1;

  void Awake() override;
  void Start() override;
  void OnBoostSpeed() {}
  void OnNormalSpeed() {}
};

}  // namespace cretacea
