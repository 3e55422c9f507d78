// The developer switch: environment variable or test override.
#include "ui/dev/DeveloperSetting.h"

#include "platform/engine/Engine.h"

#include <cstdlib>
#include <string_view>

namespace cretacea {
namespace {

// Empty differs from a stored false: empty leaves the choice to the environment, while false keeps
// the tools off even with the variable set.
std::optional<bool> gOverride;

// Exists for its initialiser, which registers the reset hook at program start.
const bool kResetRegistered = [] {
  Engine::OnReset([] { gOverride.reset(); });
  return true;
}();

}  // namespace

bool DeveloperSetting::Enabled() {
  if (gOverride) return *gOverride;
  const char* value = std::getenv(kEnvironmentVariable);
  return value && std::string_view(value) == "1";
}

void DeveloperSetting::SetOverride(std::optional<bool> on) { gOverride = on; }

}  // namespace cretacea
