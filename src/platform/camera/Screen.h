// The screen the game draws on: its size in pixels (set by the host, injectable in tests) and how long
// the device may stay idle before it dims and sleeps.
#pragma once

namespace cretacea {

class Screen {
 public:
  // Sleep timeout values besides a number of seconds.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  // Sizes below 1 pixel are refused with a warning.
  static void SetSize(int width, int height);

  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace cretacea
