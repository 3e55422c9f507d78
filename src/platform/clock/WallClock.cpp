// The wall clock as an injected service.
#include "platform/clock/WallClock.h"

#include "platform/clock/SystemClock.h"

namespace cretacea {
namespace {

WallClock* current = nullptr;

}  // namespace

WallClock& WallClock::Current() {
  static SystemClock system;
  return current != nullptr ? *current : system;
}

void WallClock::SetCurrent(WallClock* clock) { current = clock; }

}  // namespace cretacea
