// The start of every small-park test: a fresh engine on an in-memory store in which the main tutorial
// counts as done, seeded random numbers and a fixed-step host; and a counter of bus messages.
#pragma once

#include "platform/bus/MessageBus.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace cretacea::test {

// Counts the messages of a name, with their times and payloads.
struct MessageCounter {
  std::vector<double> times;
  std::vector<std::any> payloads;
  void Listen(const std::string& name) {
    MessageBus::Current().AddListener(name, [this](const Message& m) {
      times.push_back(Time::timeAsDouble());
      payloads.push_back(m.payload ? *m.payload : std::any{});
    });
  }
  int count() const { return static_cast<int>(times.size()); }
};

class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(std::uint32_t seed) : seed_(seed) {}

  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    PrefsService::SetCurrent(&prefs);
    prefs.DeleteAll();
    prefs.SetInt("IsTutoriaShowed", 1);
    Random::Default().Seed(seed_);
  }
  void TearDown() override {
    Engine::Reset();
    PrefsService::SetCurrent(nullptr);
  }

  MemoryPrefs prefs;
  HeadlessHost host{1.0 / 60.0};

 private:
  std::uint32_t seed_;
};

}  // namespace cretacea::test
