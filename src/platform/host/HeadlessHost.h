// Steps the engine without a window at a fixed frame time: for tests, simulations and --headless.
#pragma once

#include <functional>

namespace cretacea {

class HeadlessHost {
 public:
  explicit HeadlessHost(double frameSeconds = 1.0 / 60.0) : dt_(frameSeconds) {}

  double frameSeconds() const { return dt_; }
  void SetFrameSeconds(double dt) { dt_ = dt; }

  void Step(int frames = 1);
  // Steps whole frames until `seconds` of host (unscaled) time have passed.
  void RunFor(double seconds);
  // Steps until the predicate holds or `maxSeconds` of host time have passed; true when it held.
  bool RunUntil(const std::function<bool()>& predicate, double maxSeconds);

  void Pause(bool paused);
  void Focus(bool focused);
  void Quit();

 private:
  double dt_;
};

}  // namespace cretacea
