// The real wall clock.
#pragma once

#include "platform/clock/WallClock.h"

namespace cretacea {

class SystemClock : public WallClock {
 public:
  std::chrono::system_clock::time_point Now() const override;
};

}  // namespace cretacea
