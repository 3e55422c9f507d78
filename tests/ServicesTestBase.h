// The root of every fixture that runs the engine: a fresh engine per test with each service it reads
// injected (an in-memory store, a wall clock that stands still, seeded random numbers) and a fixed-step
// host. The fixtures of the test programs add their own scene on top.
#pragma once

#include "platform/clock/FakeClock.h"
#include "platform/clock/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace cretacea::test {

// `Store` is the in-memory store the test reads back (a MemoryPrefs or one derived from it).
template <typename Store = MemoryPrefs>
class ServicesTest : public ::testing::Test {
 protected:
  // Without a seed the numbers run as after an engine reset.
  explicit ServicesTest(std::uint64_t seed = Random::kDefaultSeed) : seed_(seed) {}

  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    PrefsService::SetCurrent(&prefs);
    WallClock::SetCurrent(&clock);
    Random::Default().Seed(seed_);
  }
  void TearDown() override {
    Engine::Reset();
    PrefsService::SetCurrent(nullptr);
    WallClock::SetCurrent(nullptr);
  }

  Store prefs;
  FakeClock clock;
  HeadlessHost host{1.0 / 60.0};

 private:
  std::uint64_t seed_;
};

}  // namespace cretacea::test
