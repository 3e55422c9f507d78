// Frame time: scaled and unscaled delta, time scale, scaled time, real time since start-up, frame count.
// Kept in double; handed out as float where the game computes in single precision.
#pragma once

#include <cstdint>

namespace cretacea {

struct TimeState {
  double time = 0;           // scaled game time since start
  double unscaledTime = 0;   // unscaled time since start
  double realtime = 0;       // real time since start-up (the host's clock)
  double deltaTime = 0;      // scaled delta of this frame
  double unscaledDeltaTime = 0;
  float timeScale = 1.f;
  int64_t frameCount = 0;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static int64_t frameCount();
};

}  // namespace cretacea
