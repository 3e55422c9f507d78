// The window's sound: the audio toolkit's decisions played on an SDL audio device through the mixer.
// A clip's WAV file is loaded once (relative paths from the assets folder); an effect without a file
// of its own sounds as a short beep, looping music and ambience without one stay silent. Samples are
// queued from the main loop a little ahead of playback, so no game code runs on another thread.
#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/window/AudioMixer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cretacea {

class SdlAudioOutput final : public AudioOutput {
 public:
  // Opens the default output device; nullptr (with an info line) when there is none.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;

  void Start(const AudioVoice& voice) override;
  void SetVolume(uint64_t handle, float effectiveVolume) override;
  void Stop(uint64_t handle) override;

  // Keeps the device's queue filled; once per frame.
  void Pump();

 private:
  SdlAudioOutput(uint32_t device, int rate) : device_(device), mixer_(rate) {}
  AudioMixer::Samples Load(const std::string& file);

  uint32_t device_;
  AudioMixer mixer_;
  AudioMixer::Samples beep_;
  std::map<std::string, AudioMixer::Samples> loaded_;
  std::set<std::string> failed_;
  std::vector<float> scratch_;
};

}  // namespace cretacea
