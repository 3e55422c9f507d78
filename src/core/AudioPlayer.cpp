// Scene-bound playback of one authored sound.
#include "core/AudioPlayer.h"

#include "platform/invoke/MethodRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace cretacea {

// Registers the three play actions by name; each builds its options from the authored fields at
// the moment of the call and keeps the resulting handle.
REGISTER_METHOD(AudioPlayer, _Play);
REGISTER_METHOD(AudioPlayer, _PlayMusic);
REGISTER_METHOD(AudioPlayer, _PlayAmbienceSound);

AudioPlayer::~AudioPlayer() = default;

AudioPlayOptions AudioPlayer::Options() {
  AudioPlayOptions o = AudioPlayOptions().Volume(volume).Delay(delay).StartTime(startTime);
  // ObjectPosition passes the coordinates of this moment, ChildObject passes the object itself,
  // and Global adds no place.
  switch (position) {
    case PlayPosition::ObjectPosition:
      o.At(transform()->position());
      break;
    case PlayPosition::ChildObject:
      o.On(gameObject());
      break;
    case PlayPosition::Global:
      break;
  }
  return o;
}

// Each play replaces the handle, so AdjustVolumeWithCameraDistance fades only the sound started
// last.
void AudioPlayer::_Play() { AudioObject = AudioToolkit::Current().PlayEffect(audioID, Options()); }
void AudioPlayer::_PlayMusic() { AudioObject = AudioToolkit::Current().PlayMusic(audioID, Options()); }
void AudioPlayer::_PlayAmbienceSound() { AudioObject = AudioToolkit::Current().PlayAmbience(audioID, Options()); }

}  // namespace cretacea
