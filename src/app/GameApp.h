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
};

int RunGame(const AppOptions& opts);

}  // namespace cretacea
