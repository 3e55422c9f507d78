// The whole game in a test: a fresh engine on an in-memory store, a fake wall clock and seeded random
// numbers, opened as the executable opens it, then played at the game's fixed frame step.
#pragma once

#include "platform/clock/FakeClock.h"
#include "platform/clock/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace cretacea::test {

class ParkTest : public ::testing::Test {
 protected:
  explicit ParkTest(std::uint32_t seed) : seed_(seed) {}

  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    PrefsService::SetCurrent(&prefs);
    WallClock::SetCurrent(&clock);
    Random::Default().Seed(seed_);
    RegisterScenes();
    Localization::Load();
  }
  void TearDown() override {
    Engine::Reset();
    PrefsService::SetCurrent(nullptr);
    WallClock::SetCurrent(nullptr);
  }

  // Opens the game as the executable does and waits for the park, then runs the park's start steps.
  void OpenGame() {
    SceneManager::Current().LoadSceneNow(FirstScene());
    ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 2.0));
    host.Step();
  }

  MemoryPrefs prefs;
  FakeClock clock;
  HeadlessHost host{1.0 / 60.0};

 private:
  std::uint32_t seed_;
};

}  // namespace cretacea::test
