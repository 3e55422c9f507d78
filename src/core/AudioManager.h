// The park's one way to the audio toolkit: background music, the player's music and sound switches,
// effects by audio id, and effects whose loudness falls with their distance from the screen centre, so a
// coin far off screen is silent.
#pragma once

#include "platform/audio/AudioToolkit.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class Camera;

class AudioManager final : public Component {
 public:
  static constexpr const char* kMusicCategory = "Music";
  static constexpr const char* kBackgroundMusic = "bg music";
  static constexpr const char* kBuyTicketSound = "coin fx 1";

  // The first copy; a later one removes its own object.
  static AudioManager* Instance();

  Vec2 centerOfScreen{0.f};
  float multiplier = 50.f;
  float maxDistance = 500.f;

  void Awake() override;
  void Start() override;

  // Full volume, not positioned.
  void PlayAudioSound(const std::string& audioId);
  // At a world position, as loud as its screen distance allows.
  void PlayAudioFxWithCameraDistance(const std::string& audioID, const Vec3& position);
  // A ticket was paid at this position.
  void PlayBuyTicketSound(const Vec3& position);
  void TurnOnMusic();
  void TurnOffMusic();
  void TurnOnSound();
  void TurnOffSound();

  // The volume for a sound at this world position: 1 near the screen centre, multiplier / distance in
  // pixels further out, 0 beyond maxDistance.
  float VolumeAt(const Vec3& position);

 private:
  Camera* SceneCamera();
  Ref<Camera> _camera;
};

}  // namespace cretacea
