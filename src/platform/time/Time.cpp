// Time facade over the running engine's clock.
#include "platform/time/Time.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <cmath>

namespace cretacea {

// Reads and writes the clock state held by the engine, fetched anew on each call so that no copy
// is kept here. The accessors only narrow or pass on values; SetTimeScale is the one writer.
static TimeState& T() { return Engine::Get().time(); }

float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) {
  // A rejected scale leaves the old one in force; zero is accepted.
  if (!std::isfinite(scale) || scale < 0.f) {
    Log::Error("Time scale must be a finite number of zero or more, got {}", scale);
    return;
  }
  T().timeScale = scale;
}
// Float steps reach 1/64 s after 131072 s; timeAsDouble keeps the precision.
float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeAsDouble() { return T().realtime; }
int64_t Time::frameCount() { return T().frameCount; }

}  // namespace cretacea
