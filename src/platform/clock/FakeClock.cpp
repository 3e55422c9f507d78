// A wall clock that stands still until told to move.
#include "platform/clock/FakeClock.h"

namespace cretacea {

FakeClock::FakeClock() : FakeClock(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}) {}

FakeClock::FakeClock(time_point start) : now_(start) {}

}  // namespace cretacea
