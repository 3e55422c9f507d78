// The level-up sound and firework.
#include "core/LevelUpFx.h"

#include "core/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/render/ParticleSystem.h"

namespace cretacea {
namespace {

// Holds the newest copy, set in Awake, through which other code reaches EnableFireWork to play the
// level-up sound and burst.
SceneSingleton<LevelUpFx> s_instance;

}  // namespace

LevelUpFx* LevelUpFx::_instance() { return s_instance.Get(); }

void LevelUpFx::Awake() { s_instance.Set(this); }

void LevelUpFx::EnableFireWork() {
  ParticleSystem* particle = LvupParticle.Get();
  // Without a particle system the sound is skipped too; a missing AudioManager drops only the
  // sound.
  if (!particle) return;
  if (AudioManager::Instance()) AudioManager::Instance()->PlayAudioSound("LevelUp");
  particle->gameObject()->SetActive(true);
  particle->Play();
}

}  // namespace cretacea
