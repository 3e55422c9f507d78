// SDL audio device, WAV loading and conversion, and the queue kept ahead of playback.
#define SDL_MAIN_HANDLED
#include "platform/window/sdl/SdlAudioOutput.h"

#include "platform/data/AssetsDir.h"
#include "platform/log/Log.h"

#include <SDL.h>

#include <filesystem>

namespace cretacea {
namespace {

constexpr int kRate = 48000;
// Mixed this far ahead of what is heard: enough for a slow frame, short enough for a click to feel at once.
constexpr double kQueueAheadSeconds = 0.1;

}  // namespace

// Each way this can fail returns nullptr before an object exists, so every instance owns an open
// device, which its destructor closes.
std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("Audio: no sound ({})", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // No callback is set in the request, which is what allows Pump to push samples with
  // SDL_QueueAudio. Passing 0 for the allowed changes makes SDL convert to the requested mono
  // float format itself, so one queued sample is always one float.
  const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) {
    Log::Info("Audio: no sound ({})", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput(dev, have.freq));
  out->beep_ = std::make_shared<const std::vector<float>>(AudioMixer::Beep(have.freq));
  // SDL opens devices paused; until this call nothing queued would be heard.
  SDL_PauseAudioDevice(dev, 0);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() { SDL_CloseAudioDevice(device_); }

// Results are cached under the name as given, not the resolved path. Failures are remembered too,
// so a bad file is read and warned about once rather than at every start.
AudioMixer::Samples SdlAudioOutput::Load(const std::string& file) {
  if (file.empty()) return nullptr;
  if (auto it = loaded_.find(file); it != loaded_.end()) return it->second;
  if (failed_.contains(file)) return nullptr;
  std::filesystem::path path(file);
  if (path.is_relative()) path = AssetsDir() / path;
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &length)) {
    Log::Warning("Audio: cannot load {}: {}", path.string(), SDL_GetError());
    failed_.insert(file);
    return nullptr;
  }
  // To the mixer's format: one channel of floats at the device rate.
  SDL_AudioStream* stream =
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, mixer_.sampleRate());
  std::vector<float> samples;
  // The flush makes the stream release the tail its resampler holds back; without it the end of
  // the clip could be missing. Any failure here leaves the samples empty, which is handled below
  // as a failed load.
  if (stream && SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
    samples.resize(got > 0 ? static_cast<size_t>(got) / sizeof(float) : 0);
  }
  if (stream) SDL_FreeAudioStream(stream);
  SDL_FreeWAV(buffer);
  if (samples.empty()) {
    Log::Warning("Audio: {} holds no sound", path.string());
    failed_.insert(file);
    return nullptr;
  }
  auto shared = std::make_shared<const std::vector<float>>(std::move(samples));
  loaded_[file] = shared;
  return shared;
}

void SdlAudioOutput::Start(const AudioVoice& voice) {
  AudioMixer::Samples samples = Load(voice.file);
  // A file that fails to load also falls back to the beep, unless the voice loops.
  if (!samples && !voice.loop) samples = beep_;
  if (!samples) return;
  mixer_.Start(voice.handle, std::move(samples), voice.volume, voice.delay, voice.startTime, voice.loop);
}

void SdlAudioOutput::SetVolume(uint64_t handle, float effectiveVolume) { mixer_.SetVolume(handle, effectiveVolume); }

void SdlAudioOutput::Stop(uint64_t handle) { mixer_.Stop(handle); }

// Tops the queue up to the target. At 48000 Hz the target is 4800 samples, so with 3000 still
// queued it mixes 1800 more. Volume changes and stops can't reach samples already queued, so they
// are heard up to a tenth of a second late.
void SdlAudioOutput::Pump() {
  const size_t ahead = static_cast<size_t>(kQueueAheadSeconds * mixer_.sampleRate());
  const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
  // Also keeps the unsigned subtraction below from wrapping around.
  if (queued >= ahead) return;
  scratch_.resize(ahead - queued);
  mixer_.Mix(scratch_.data(), scratch_.size());
  SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(scratch_.size() * sizeof(float)));
}

}  // namespace cretacea
