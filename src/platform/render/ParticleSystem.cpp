// Particle effect record.
#include "platform/render/ParticleSystem.h"

namespace cretacea {

void ParticleSystem::Play() {
  playing_ = true;
  ++playCount_;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// An effect on an inactive object shows nothing; it starts again only when asked or on awake.
void ParticleSystem::OnDisable() { playing_ = false; }

}  // namespace cretacea
