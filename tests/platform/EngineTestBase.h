// Shared fixture for engine tests: a fresh engine per test and a fixed-step host.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cretacea::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
  }
  void TearDown() override { Engine::Reset(); }
  HeadlessHost host{1.0 / 60.0};
};

// Records lifecycle calls into a shared journal.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace cretacea::test
