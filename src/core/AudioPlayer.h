// Plays one authored sound of a scene object through scene-bound actions: as an effect, as music or as
// ambience, unpositioned, attached to the object or at its position.
#pragma once

#include "platform/audio/AudioToolkit.h"
#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class AudioPlayer final : public Component {
 public:
  // Defined with the by-name registrations, so that using the type links them in.
  ~AudioPlayer() override;

  // What the sound is; for the designers' overview only.
  enum class SoundType { SFX = 0, Music = 1, AmbienceSound = 2 };
  enum class PlayPosition { Global = 0, ChildObject = 1, ObjectPosition = 2 };

  std::string audioID;
  SoundType soundType = SoundType::SFX;
  PlayPosition position = PlayPosition::Global;
  float volume = 1.f;
  float delay = 0.f;
  float startTime = 0.f;
  // The sound played last.
  AudioHandle AudioObject;

  void _Play();
  void _PlayMusic();
  void _PlayAmbienceSound();

 private:
  AudioPlayOptions Options();
};

}  // namespace cretacea
