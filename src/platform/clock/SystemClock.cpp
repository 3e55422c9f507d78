// The real wall clock.
#include "platform/clock/SystemClock.h"

namespace cretacea {

std::chrono::system_clock::time_point SystemClock::Now() const { return std::chrono::system_clock::now(); }

}  // namespace cretacea
