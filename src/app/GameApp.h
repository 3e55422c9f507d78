// Start-up of the game for both hosts.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

// The longest run the command line takes: a year of game time (far past any test or measurement, and
// short of a frame count that no longer fits).
inline constexpr double kMaxGameSeconds = 365.0 * 24.0 * 3600.0;

// Why `text` is not a number of game seconds the game plays (finite, 0 to kMaxGameSeconds); "" when it is.
std::string CheckGameSeconds(const std::string& text);

// Frames of `frame` seconds that play `seconds`: the next whole frame count, and at least one for any
// time above 0.
long FramesFor(double seconds, double frame);

struct AppOptions {
  bool headless = false;
  double gameSeconds = 60.0;
  uint64_t seed = 1;
  std::string dataDir;
  // When set: play headless for gameSeconds, then draw one frame into this PNG file.
  std::string screenshot;
};

int RunGame(const AppOptions& opts);

}  // namespace cretacea
