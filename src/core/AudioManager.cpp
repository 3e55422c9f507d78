// Music start-up, the switches, and effects by screen distance.
#include "core/AudioManager.h"

#include "core/GameDataManager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace cretacea {
namespace {
// Holds the one active manager and turns world positions into volumes. Awake must settle which
// copy stays before Start runs, since only that copy starts the music and applies the stored
// switches. Positioned effects pass through VolumeAt, which measures from the screen centre saved
// in Awake.
SceneSingleton<AudioManager> s_instance;
}  // namespace

AudioManager* AudioManager::Instance() { return s_instance.Get(); }

void AudioManager::Awake() {
  // A copy already marked for destruction does not count, so this one can take its place.
  if (Instance() && Instance() != this && !Instance()->destroyMarked()) {
    Destroy(gameObject());
    return;
  }
  s_instance.Set(this);
  _camera = Ref<Camera>(Camera::main());
  centerOfScreen = Vec2(static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2));
}

void AudioManager::Start() {
  // A rejected copy may still get here, and it must not touch the music or the switches.
  if (Instance() != this) return;
  AudioToolkit& audio = AudioToolkit::Current();
  // A later park scene finds the music still playing and leaves the switches as the player set them.
  if (audio.IsPlaying(kBackgroundMusic)) return;
  audio.PlayMusic(kBackgroundMusic, AudioPlayOptions().Volume(1.f));
  if (GameDataManager::isMusicOn()) {
    TurnOnMusic();
  } else {
    TurnOffMusic();
  }
  if (GameDataManager::isSoundOn()) {
    TurnOnSound();
  } else {
    TurnOffSound();
  }
}

Camera* AudioManager::SceneCamera() {
  // The camera may come later in the scene than this manager.
  if (!_camera) _camera = Ref<Camera>(Camera::main());
  return _camera.Get();
}

float AudioManager::VolumeAt(const Vec3& position) {
  Camera* camera = SceneCamera();
  if (!camera) return 1.f;
  Vec3 screen = camera->WorldToScreenPoint(position);
  float d = glm::length(Vec2(screen.x, screen.y) - centerOfScreen);
  if (d > maxDistance) return 0.f;
  if (d <= 0.f) return 1.f;
  // With multiplier 50, a sound 40 pixels out plays at 1, at 100 pixels at 0.5 and at 500 at 0.1;
  // past maxDistance it drops straight to 0. The check above keeps a zero distance out of the
  // division.
  return std::min(1.f, multiplier / d);
}

void AudioManager::PlayAudioSound(const std::string& audioId) { AudioToolkit::Current().PlayEffect(audioId); }

void AudioManager::PlayAudioFxWithCameraDistance(const std::string& audioID, const Vec3& position) {
  // The volume is worked out once, when the effect starts; later camera moves do not change it
  // here.
  AudioToolkit::Current().PlayEffect(audioID, AudioPlayOptions().At(position).Volume(VolumeAt(position)));
}

void AudioManager::PlayBuyTicketSound(const Vec3& position) { PlayAudioFxWithCameraDistance(kBuyTicketSound, position); }

void AudioManager::TurnOnMusic() { AudioToolkit::Current().SetCategoryVolume(kMusicCategory, 1.f); }
// Music is turned down through its category rather than stopped, while sound uses a mute flag.
void AudioManager::TurnOffMusic() { AudioToolkit::Current().SetCategoryVolume(kMusicCategory, 0.f); }
void AudioManager::TurnOnSound() { AudioToolkit::Current().SetSoundMuted(false); }
void AudioManager::TurnOffSound() { AudioToolkit::Current().SetSoundMuted(true); }

}  // namespace cretacea
