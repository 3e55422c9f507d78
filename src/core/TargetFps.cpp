// The frame rate from the stored setting or the device memory.
#include "core/TargetFps.h"

#include "core/ConstString.h"
#include "core/GameDataManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/prefs/PrefsService.h"

#include <charconv>
#include <string>

namespace cretacea {

int TargetFps::FrameRateForMemory(int megabytes) {
  if (megabytes <= 2048) return 30;
  if (megabytes <= 4096) return 40;
  return 60;
}

std::optional<int> TargetFps::ParseSetting(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

void TargetFps::Awake() {
  std::string stored = PrefsService::Current().GetString(ConstString::FpsSetting, "");
  const int memory = Device::systemMemoryMB();
  Log::Info("Device memory: {} MB", memory);
  std::optional<int> fps = ParseSetting(stored);
  if (!fps) {
    // Only the game writes this key; anything but a whole number is a damaged store, so choose again.
    if (!stored.empty()) Log::Warning("Stored \"FpsSetting\" = \"{}\" is not a frame rate; choosing again", stored);
    fps = FrameRateForMemory(memory);
    GameDataManager::SetFpsSetting(std::to_string(*fps));
  }
  Device::SetTargetFrameRate(*fps);
}

}  // namespace cretacea
