// The injected wall clock: the system clock by default, a fake one in tests.
#include "platform/clock/FakeClock.h"
#include "platform/clock/SystemClock.h"
#include "platform/clock/WallClock.h"

#include <gtest/gtest.h>

namespace cretacea {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

TEST(WallClockTest, CurrentIsTheSystemClockUnlessReplaced) {
  auto near = [](system_clock::time_point t) { return std::chrono::abs(t - system_clock::now()) < 5s; };
  EXPECT_TRUE(near(WallClock::Current().Now()));

  FakeClock fake;
  WallClock::SetCurrent(&fake);
  EXPECT_EQ(WallClock::Current().Now(), fake.Now());
  WallClock::SetCurrent(nullptr);
  EXPECT_TRUE(near(WallClock::Current().Now()));
  EXPECT_NE(dynamic_cast<SystemClock*>(&WallClock::Current()), nullptr);
}

TEST(WallClockTest, FakeClockStandsStillUntilMoved) {
  FakeClock fake;
  const auto start = fake.Now();
  EXPECT_EQ(start, system_clock::time_point(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}));
  EXPECT_EQ(fake.Now(), start);
  fake.Advance(90min);
  EXPECT_EQ(fake.Now() - start, 90min);
  fake.Advance(-2h);  // the player turned the phone's date back
  EXPECT_EQ(fake.Now() - start, -30min);
  fake.Set(start + 24h);
  EXPECT_EQ(fake.Now(), start + 24h);
}

}  // namespace
}  // namespace cretacea
