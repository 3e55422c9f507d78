// The wall clock (calendar time) as an injected service, so time-based rewards can be tested.
#pragma once

#include <chrono>

namespace cretacea {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::chrono::system_clock::time_point Now() const = 0;

  // The clock the game reads: the system clock unless another was set.
  static WallClock& Current();
  // Makes `clock` (which must outlive its use) the current clock; nullptr restores the system clock.
  static void SetCurrent(WallClock* clock);
};

}  // namespace cretacea
