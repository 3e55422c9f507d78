// The window's sound mixer: sums, volumes, delays, start points, loops, stops and the end of a sound.
#include "platform/window/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>

namespace cretacea {
namespace {

constexpr int kRate = 100;  // 100 samples per second keeps the numbers readable

// Sample i holds (i + 1) / 100, so an output value tells which sample was played: Ramp(3) is 0.01,
// 0.02, 0.03.
AudioMixer::Samples Ramp(int n) {
  auto s = std::make_shared<std::vector<float>>();
  for (int i = 0; i < n; ++i) s->push_back(0.01f * static_cast<float>(i + 1));
  return s;
}

std::vector<float> Mix(AudioMixer& m, size_t n) {
  // The 9 shows up wherever the mixer leaves a sample unwritten; silence has to be written as 0.
  std::vector<float> out(n, 9.f);
  m.Mix(out.data(), out.size());
  return out;
}

TEST(AudioMixer, PlaysASoundOnceWithItsVolumeDelayAndStartPoint) {
  AudioMixer m(kRate);
  m.Start(1, Ramp(5), 0.5f, 0.02f, 0.01f, false);  // 2 samples late, from the 2nd sample
  const auto out = Mix(m, 8);
  // The 2nd to 5th samples of the ramp, 0.02 to 0.05, at half volume after two silent ones.
  const std::vector<float> expected{0.f, 0.f, 0.01f, 0.015f, 0.02f, 0.025f, 0.f, 0.f};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
  EXPECT_FALSE(m.Playing(1)) << "a sound that ran out is gone";
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, LoopsUntilStoppedAndSumsVoicesWithinRange) {
  AudioMixer m(kRate);
  m.Start(1, Ramp(2), 1.f, 0.f, 0.f, true);
  auto out = Mix(m, 5);
  EXPECT_NEAR(out[0], 0.01f, 1e-6f);
  EXPECT_NEAR(out[2], 0.01f, 1e-6f);
  EXPECT_NEAR(out[3], 0.02f, 1e-6f);
  m.Start(2, std::make_shared<std::vector<float>>(4, 0.9f), 2.f, 0.f, 0.f, false);
  out = Mix(m, 2);
  // The new voice gives 0.9 * 2 = 1.8 and the loop adds 0.02, which exceeds 1.
  EXPECT_FLOAT_EQ(out[0], 1.f) << "clamped";
  // Volume 0 only silences a voice, which goes on playing; Stop removes it.
  m.SetVolume(1, 0.f);
  m.Stop(2);
  out = Mix(m, 2);
  EXPECT_FLOAT_EQ(out[0], 0.f);
  EXPECT_TRUE(m.Playing(1));
  m.Stop(1);
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, IgnoresSoundsThatHaveNothingToPlay) {
  AudioMixer m(kRate);
  m.Start(1, nullptr, 1.f, 0.f, 0.f, false);
  m.Start(2, std::make_shared<std::vector<float>>(), 1.f, 0.f, 0.f, true);
  m.Start(3, Ramp(3), 1.f, 0.f, 5.f, false);  // starts past its end
  EXPECT_EQ(m.voiceCount(), 0u);
  // 0.04 seconds is sample index 4; 4 modulo 3 is 1, the second sample, 0.02.
  m.Start(4, Ramp(3), 1.f, 0.f, 0.04f, true);  // a loop wraps its start point
  EXPECT_NEAR(Mix(m, 1)[0], 0.02f, 1e-6f);
}

TEST(AudioMixer, TheBeepIsShortQuietAndEndsInSilence) {
  const std::vector<float> beep = AudioMixer::Beep(48000);
  ASSERT_GT(beep.size(), 1000u);
  // A fifth of a second at this rate, 9600 samples.
  EXPECT_LT(beep.size(), 48000u / 5);
  float peak = 0.f;
  for (float s : beep) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.05f);
  EXPECT_LE(peak, 0.25f);
  // Ending near zero avoids an audible click when the sound stops.
  EXPECT_LT(std::abs(beep.back()), 1e-3f);
}

}  // namespace
}  // namespace cretacea
