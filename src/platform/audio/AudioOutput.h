// Where the audio toolkit sends the sounds it decides to play: the window host plays them through SDL;
// headless there is none and the toolkit's own record is all there is.
#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cretacea {

struct AudioVoice {
  uint64_t handle = 0;
  std::string clipId;
  std::string file;     // the clip's sound file, as registered
  float volume = 1.f;   // effective: the sound's volume times its category volume, 0 when muted
  float delay = 0.f;    // seconds of real time before it starts
  float startTime = 0.f;  // seconds into the clip
  bool loop = false;
  std::optional<Vec3> position;  // world position, none for an unpositioned sound
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Start(const AudioVoice& voice) = 0;
  virtual void SetVolume(uint64_t handle, float effectiveVolume) = 0;
  virtual void Stop(uint64_t handle) = 0;
};

}  // namespace cretacea
