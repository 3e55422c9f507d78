// Start-up of the game for both hosts.
#pragma once

#include <cstdint>
#include <string>

namespace cretacea {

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
