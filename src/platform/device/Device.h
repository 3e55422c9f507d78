// Facts of the device the game runs on, and the few things the game asks of it: memory size, the
// language the player set on the device, the frame rate to aim for, and opening a web page. All are
// injectable for tests; web pages are recorded, and opened by the host's opener when it has one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

enum class DeviceLanguage {
  Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English, Finnish, French,
  German, Greek, Hungarian, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Romanian,
  Russian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Unknown,
};

class Device {
 public:
  static constexpr int kDefaultMemoryMB = 4096;
  // The platform's own frame rate (no target set).
  static constexpr int kPlatformFrameRate = -1;

  static int systemMemoryMB();
  static void SetSystemMemoryMB(int megabytes);

  static DeviceLanguage language();
  static void SetLanguage(DeviceLanguage language);
  // "English", "ChineseSimplified", ...
  static std::string_view LanguageName(DeviceLanguage language);

  static int targetFrameRate();
  // Values of 0 or below mean the platform's own rate.
  static void SetTargetFrameRate(int framesPerSecond);

  // Opens a web page (http or https only; anything else is refused with a warning). Every opened
  // address is recorded.
  static bool OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls();
  // The host's way to show a page; none headless.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);
};

}  // namespace cretacea
