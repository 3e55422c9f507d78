// Device facts and the URL record, reset with the engine (the host's opener stays).
#include "platform/device/Device.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace cretacea {
namespace {

// Keeps the device facts and the list of opened addresses in one State, which the engine's reset
// callback replaces with defaults. The opener lives in a separate static, so a reset does not
// disconnect the host. OpenURL ties the two together: it checks the address, records it, then
// calls the opener if there is one.
struct State {
  int memoryMB = Device::kDefaultMemoryMB;
  DeviceLanguage language = DeviceLanguage::English;
  int targetFrameRate = Device::kPlatformFrameRate;
  std::vector<std::string> urls;
};
State& S() {
  static auto* s = new State();
  return *s;
}
std::function<void(const std::string&)>& Opener() {
  static auto* opener = new std::function<void(const std::string&)>();
  return *opener;
}
// The comma expression makes the initialiser true after registering, so registration happens
// during static start-up without an explicit call.
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { S() = State{}; }), true);

// substr stops at the end of the text, so a string shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

int Device::systemMemoryMB() { return S().memoryMB; }
void Device::SetSystemMemoryMB(int megabytes) { S().memoryMB = megabytes; }

DeviceLanguage Device::language() { return S().language; }
void Device::SetLanguage(DeviceLanguage language) { S().language = language; }

// The views point at string literals and stay valid for the whole run.
std::string_view Device::LanguageName(DeviceLanguage language) {
  switch (language) {
    case DeviceLanguage::Arabic: return "Arabic";
    case DeviceLanguage::Chinese: return "Chinese";
    case DeviceLanguage::ChineseSimplified: return "ChineseSimplified";
    case DeviceLanguage::ChineseTraditional: return "ChineseTraditional";
    case DeviceLanguage::Czech: return "Czech";
    case DeviceLanguage::Danish: return "Danish";
    case DeviceLanguage::Dutch: return "Dutch";
    case DeviceLanguage::English: return "English";
    case DeviceLanguage::Finnish: return "Finnish";
    case DeviceLanguage::French: return "French";
    case DeviceLanguage::German: return "German";
    case DeviceLanguage::Greek: return "Greek";
    case DeviceLanguage::Hungarian: return "Hungarian";
    case DeviceLanguage::Indonesian: return "Indonesian";
    case DeviceLanguage::Italian: return "Italian";
    case DeviceLanguage::Japanese: return "Japanese";
    case DeviceLanguage::Korean: return "Korean";
    case DeviceLanguage::Norwegian: return "Norwegian";
    case DeviceLanguage::Polish: return "Polish";
    case DeviceLanguage::Portuguese: return "Portuguese";
    case DeviceLanguage::Romanian: return "Romanian";
    case DeviceLanguage::Russian: return "Russian";
    case DeviceLanguage::Spanish: return "Spanish";
    case DeviceLanguage::Swedish: return "Swedish";
    case DeviceLanguage::Thai: return "Thai";
    case DeviceLanguage::Turkish: return "Turkish";
    case DeviceLanguage::Ukrainian: return "Ukrainian";
    case DeviceLanguage::Vietnamese: return "Vietnamese";
    case DeviceLanguage::Unknown: return "Unknown";
  }
  // Reached when the value matches no enumerator, for example after a cast from an integer.
  return "Unknown";
}

int Device::targetFrameRate() { return S().targetFrameRate; }
// Zero and negative rates select the platform's rate, so SetTargetFrameRate(0) undoes an earlier
// choice.
void Device::SetTargetFrameRate(int fps) { S().targetFrameRate = fps > 0 ? fps : kPlatformFrameRate; }

bool Device::OpenURL(const std::string& url) {
  // The address goes to the system's browser: only web addresses, never a command or a local file.
  if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) {
    Log::Warning("Device: refused to open \"{}\" (not a web address)", url);
    return false;
  }
  // Recorded before the opener runs, so the list fills even on a host that has none.
  S().urls.push_back(url);
  Log::Info("Device: open URL {}", url);
  // Calling an empty std::function throws, hence the test.
  if (Opener()) Opener()(url);
  return true;
}

// Refers to the live list: later calls add to it, and an engine reset empties it. Copy it to keep
// a snapshot.
const std::vector<std::string>& Device::openedUrls() { return S().urls; }
// Replaces the previous opener; an empty function leaves OpenURL recording only.
void Device::SetUrlOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace cretacea
