// A wall clock that stands still until told to move, for tests and the headless host.
#pragma once

#include "platform/clock/WallClock.h"

namespace cretacea {

class FakeClock : public WallClock {
 public:
  using time_point = std::chrono::system_clock::time_point;
  using duration = std::chrono::system_clock::duration;

  // Starts at 2024-01-01 00:00:00 UTC unless told otherwise.
  FakeClock();
  explicit FakeClock(time_point start);

  time_point Now() const override { return now_; }
  void Set(time_point now) { now_ = now; }
  // Moves the clock by `by` (negative moves it back, as a player changing the phone's date would).
  void Advance(duration by) { now_ += by; }

 private:
  time_point now_;
};

}  // namespace cretacea
