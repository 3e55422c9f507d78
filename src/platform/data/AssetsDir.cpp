// Where the game's assets folder is.
#include "platform/data/AssetsDir.h"

#include <cstdlib>
#include <system_error>

namespace cretacea {

std::filesystem::path AssetsDir() {
  if (const char* env = std::getenv("CRETACEA_ASSETS"); env != nullptr && *env != '\0') return env;
#ifdef CRETACEA_SOURCE_DIR
  // A build moved away from its source tree falls through to the working folder.
  std::filesystem::path source = std::filesystem::path(CRETACEA_SOURCE_DIR) / "assets";
  std::error_code ec;
  if (std::filesystem::is_directory(source, ec)) return source;
#endif
  return "assets";
}

}  // namespace cretacea
