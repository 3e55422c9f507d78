// The switch that admits the makers' test tools (the HUD's test panel and its money, gold and erase
// cheats). A player's game never has it on: it is on only when the process is started with the
// environment variable CRETACEA_DEVELOPER=1, or when a test turns it on.
#pragma once

#include <optional>

namespace cretacea {

class DeveloperSetting {
 public:
  static constexpr const char* kEnvironmentVariable = "CRETACEA_DEVELOPER";

  // The test override when one is set, else CRETACEA_DEVELOPER is exactly "1".
  static bool Enabled();
  // Tests: force the switch on or off; nullopt goes back to the environment. Cleared by an engine reset.
  static void SetOverride(std::optional<bool> on);
};

}  // namespace cretacea
