// The flying dinosaur under a balloon: its animator rests ("Idle") until a scene animation sets it flying.
#pragma once

#include <string>

#include "platform/animator/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AnimFlyDinoController : public Component {
 public:
  Ref<Animator> _animator;
  std::string Idle = "Idle";
  std::string Fly = "Fly";

  void Awake() override;
  void FlyAnim();
  void IdleAnim();
};

}  // namespace cretacea
