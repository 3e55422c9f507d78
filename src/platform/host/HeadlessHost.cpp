// Fixed-step host.
#include "platform/host/HeadlessHost.h"

#include "platform/engine/Engine.h"

#include <cmath>

namespace cretacea {

// Drives the process's engine in steps of one fixed length, by count, by duration or until a
// condition holds.
void HeadlessHost::Step(int frames) {
  Engine& e = Engine::Get();
  for (int i = 0; i < frames; ++i) e.Step(dt_);
}

void HeadlessHost::RunFor(double seconds) {
  if (seconds <= 0) return;
  // Frame counts are exact whatever rounding the step carries.
  long frames = std::lround(seconds / dt_);
  // Rounds up: at 1/60 s a frame, 0.02 s gives 1.2, rounded to 1, then raised to 2.
  if (frames * dt_ + 1e-9 < seconds) ++frames;
  for (long i = 0; i < frames; ++i) Engine::Get().Step(dt_);
}

bool HeadlessHost::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
  double elapsed = 0;
  while (true) {
    if (predicate()) return true;
    // The tolerance keeps a sum of steps just short of the limit from costing another frame.
    if (elapsed + 1e-9 >= maxSeconds) return false;
    Engine::Get().Step(dt_);
    elapsed += dt_;
  }
}

void HeadlessHost::Pause(bool paused) { Engine::Get().SendApplicationPause(paused); }
void HeadlessHost::Focus(bool focused) { Engine::Get().SendApplicationFocus(focused); }
void HeadlessHost::Quit() { Engine::Get().SendApplicationQuit(); }

}  // namespace cretacea
