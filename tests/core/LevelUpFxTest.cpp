// The level-up firework: its sound and particle burst, nothing without a particle, and the newest one
// serving the upgrades until it dies with its scene.
#include "SceneServicesTestBase.h"

#include "core/AudioManager.h"
#include "core/LevelUpFx.h"
#include "platform/render/ParticleSystem.h"

namespace cretacea::test {
namespace {

using LevelUpFxTest = SceneServicesTest;

TEST_F(LevelUpFxTest, PlaysTheSoundAndShowsTheBurstWhenItHasOne) {
  AudioToolkit::Current().RegisterClip({"LevelUp", 1.f, "", false, ""});
  CreateObject("AudioManager")->AddComponent<AudioManager>();
  GameObject* root = CreateObject("LevelUpFx");
  GameObject* burst = CreateObject("LvupParticle", root->transform());
  burst->SetActive(false);
  auto* particle = burst->AddComponent<ParticleSystem>();
  auto* fx = root->AddComponent<LevelUpFx>();

  fx->EnableFireWork();
  EXPECT_EQ(AudioToolkit::Current().PlayCount("LevelUp"), 0) << "no particle set: nothing at all";

  fx->LvupParticle = Ref<ParticleSystem>(particle);
  fx->EnableFireWork();
  EXPECT_EQ(AudioToolkit::Current().PlayCount("LevelUp"), 1);
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_EQ(particle->playCount(), 1);
}

TEST_F(LevelUpFxTest, TheNewestServesAndADeadOneIsForgotten) {
  auto* first = CreateObject("A")->AddComponent<LevelUpFx>();
  auto* second = CreateObject("B")->AddComponent<LevelUpFx>();
  EXPECT_EQ(LevelUpFx::_instance(), second);
  Destroy(second->gameObject());
  host.Step();
  EXPECT_EQ(LevelUpFx::_instance(), nullptr);
  (void)first;
}

}  // namespace
}  // namespace cretacea::test
