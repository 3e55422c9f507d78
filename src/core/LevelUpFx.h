// The level-up firework of a construction upgrade: the "LevelUp" sound and a particle burst.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class ParticleSystem;

class LevelUpFx final : public Component {
 public:
  // The newest one; the upgrade visuals need it before their own creation step.
  static LevelUpFx* _instance();

  Ref<ParticleSystem> LvupParticle;

  void Awake() override;

  void EnableFireWork();
};

}  // namespace cretacea
