// Mixes the sounds the audio toolkit starts into one mono stream of float samples for the window's
// audio device: per sound its samples, volume, start delay, start point and loop. Runs on the main
// loop; the host pulls the mixed samples a little ahead of playback every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace cretacea {

class AudioMixer {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  explicit AudioMixer(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 48000) {}

  int sampleRate() const { return rate_; }
  // A sound of no samples is ignored; a new sound under a handle in use replaces the old one.
  void Start(uint64_t handle, Samples samples, float volume, float delaySeconds, float startSeconds, bool loop);
  void SetVolume(uint64_t handle, float volume);
  void Stop(uint64_t handle);
  bool Playing(uint64_t handle) const;
  size_t voiceCount() const { return voices_.size(); }

  // Writes the next `count` samples of all sounds together, each clamped to [-1, 1]; sounds that ran
  // out (and do not loop) are dropped.
  void Mix(float* out, size_t count);

  // The short soft tone that stands for an effect with no sound file of its own.
  static std::vector<float> Beep(int sampleRate);

 private:
  struct Voice {
    uint64_t handle = 0;
    Samples samples;
    float volume = 1.f;
    size_t wait = 0;    // samples of silence before it starts
    size_t cursor = 0;  // next sample
    bool loop = false;
  };
  int rate_;
  std::vector<Voice> voices_;
};

}  // namespace cretacea
