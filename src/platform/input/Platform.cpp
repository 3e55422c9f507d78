// Names of the device kinds, for log lines.
#include "platform/input/Platform.h"

namespace cretacea {

std::string_view PlatformName(Platform p) {
  switch (p) {
    case Platform::Android: return "Android";
    case Platform::IPhone: return "IPhone";
    case Platform::Desktop: return "Desktop";
  }
  return "Unknown";
}

}  // namespace cretacea
