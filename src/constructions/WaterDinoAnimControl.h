// Drives the water dinosaur's swimming animation from the speed of the scene's water-dinosaur train.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class Animator;

class WaterDinoAnimControl : public Component {
 public:
  Ref<Animator> _animator;

  void Start() override;
};

}  // namespace cretacea
