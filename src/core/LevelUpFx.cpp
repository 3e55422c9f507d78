// The level-up sound and firework.
#include "core/LevelUpFx.h"

#include "core/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace cretacea {
namespace {

const bool kResetRegistered = [] {
  Engine::OnReset([] { LevelUpFx::_instance = nullptr; });
  return true;
}();

}  // namespace

LevelUpFx* LevelUpFx::_instance = nullptr;

LevelUpFx::~LevelUpFx() {
  if (_instance == this) _instance = nullptr;
}

void LevelUpFx::Awake() { _instance = this; }

void LevelUpFx::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void LevelUpFx::EnableFireWork() {
  ParticleSystem* particle = LvupParticle.Get();
  if (!particle) return;
  if (AudioManager::Instance()) AudioManager::Instance()->PlayAudioSound("LevelUp");
  particle->gameObject()->SetActive(true);
  particle->Play();
}

}  // namespace cretacea
