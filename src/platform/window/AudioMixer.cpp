// Voice bookkeeping and the sum of the voices.
#include "platform/window/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cretacea {
namespace {

// Sums playing voices into a mono buffer, with delays and positions counted in samples at the
// mixer's rate. Start turns seconds into those counts and adds a voice, Mix moves each voice on by
// the block it writes, and finished voices leave at the end of Mix. A voice shares ownership of
// its samples, so they live as long as it plays.
constexpr float kBeepSeconds = 0.07f;
constexpr float kBeepHz = 880.f;
constexpr float kBeepLevel = 0.15f;

size_t SamplesOf(float seconds, int rate) {
  // Written as a negated test so that NaN also gives 0. As an example, 0.07 s at 48000 Hz is 3360
  // samples.
  if (!(seconds > 0.f)) return 0;
  return static_cast<size_t>(std::lround(static_cast<double>(seconds) * rate));
}

}  // namespace

void AudioMixer::Start(uint64_t handle, Samples samples, float volume, float delaySeconds, float startSeconds,
                       bool loop) {
  // Comes before the check for samples, so starting a handle with nothing to play still silences
  // its old sound.
  Stop(handle);
  if (!samples || samples->empty()) return;
  Voice v;
  v.handle = handle;
  v.volume = std::max(volume, 0.f);
  v.wait = SamplesOf(delaySeconds, rate_);
  v.cursor = SamplesOf(startSeconds, rate_);
  v.loop = loop;
  if (v.cursor >= samples->size()) {
    if (!loop) return;  // starts past its end: nothing to hear
    // A loop's start point wraps round: sample 2500 of a 1000-sample sound starts at 500.
    v.cursor %= samples->size();
  }
  v.samples = std::move(samples);
  voices_.push_back(std::move(v));
}

void AudioMixer::SetVolume(uint64_t handle, float volume) {
  for (Voice& v : voices_)
    if (v.handle == handle) v.volume = std::max(volume, 0.f);
}

void AudioMixer::Stop(uint64_t handle) {
  std::erase_if(voices_, [handle](const Voice& v) { return v.handle == handle; });
}

bool AudioMixer::Playing(uint64_t handle) const {
  return std::any_of(voices_.begin(), voices_.end(), [handle](const Voice& v) { return v.handle == handle; });
}

void AudioMixer::Mix(float* out, size_t count) {
  std::fill(out, out + count, 0.f);
  for (Voice& v : voices_) {
    const std::vector<float>& s = *v.samples;
    // A delay may span several blocks. With a wait of 300 and blocks of 256, the first block stays
    // silent and leaves 44, and the next one starts the sound at index 44.
    size_t i = std::min(v.wait, count);
    v.wait -= i;
    for (; i < count; ++i) {
      if (v.cursor >= s.size()) {
        if (!v.loop) break;
        v.cursor = 0;
      }
      out[i] += s[v.cursor++] * v.volume;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.wait == 0 && v.cursor >= v.samples->size(); });
  // Clamped only after the whole sum, so loud voices of opposite sign can still cancel out.
  for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

std::vector<float> AudioMixer::Beep(int sampleRate) {
  const size_t n = SamplesOf(kBeepSeconds, sampleRate);
  std::vector<float> s(n);
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    const float fade = 1.f - static_cast<float>(i) / static_cast<float>(n);  // no click at the end
    s[i] = kBeepLevel * fade * fade * std::sin(2.f * std::numbers::pi_v<float> * kBeepHz * t);
  }
  return s;
}

}  // namespace cretacea
