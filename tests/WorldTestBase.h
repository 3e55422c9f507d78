// The start of every small-park test: the injected services (ServicesTestBase.h) with a store in which
// the main tutorial counts as done; and a counter of bus messages.
#pragma once

#include "ServicesTestBase.h"

#include "platform/bus/MessageBus.h"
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

class WorldTest : public ServicesTest<> {
 protected:
  explicit WorldTest(std::uint32_t seed) : ServicesTest(seed) {}

  void SetUp() override {
    ServicesTest::SetUp();
    prefs.DeleteAll();
    prefs.SetInt("IsTutoriaShowed", 1);
  }
};

}  // namespace cretacea::test
