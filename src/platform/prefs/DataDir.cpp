// Where the player's own data lives.
#include "platform/prefs/DataDir.h"

#include <cstdlib>

namespace cretacea {

std::filesystem::path DefaultDataDir() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "cretacea";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "cretacea";
  }
  return "cretacea-data";
}

std::filesystem::path DefaultPrefsFile() { return DefaultDataDir() / kPrefsFileName; }

}  // namespace cretacea
