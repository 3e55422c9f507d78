// The text language at park start.
#include "core/LanguageSetting.h"

#include "core/GameDataManager.h"
#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/scene/World.h"

namespace cretacea {
namespace {
// Chooses the text language at start and keeps one component alive across scene loads. Start
// registers the first copy, then hands the stored language to ApplyLanguage, which reads the table
// and falls back to the device language when nothing is stored. That fallback is saved for later
// starts.
SceneSingleton<LanguageSetting> s_instance;
}  // namespace

LanguageSetting* LanguageSetting::instance() { return s_instance.Get(); }

std::string LanguageSetting::TableLanguage(DeviceLanguage language) {
  switch (language) {
    case DeviceLanguage::Chinese:
    case DeviceLanguage::ChineseSimplified:
    case DeviceLanguage::ChineseTraditional:
      return "Chinese";
    case DeviceLanguage::Dutch:
    case DeviceLanguage::French:
    case DeviceLanguage::German:
    case DeviceLanguage::Italian:
    case DeviceLanguage::Japanese:
    case DeviceLanguage::Polish:
    case DeviceLanguage::Portuguese:
    case DeviceLanguage::Russian:
    case DeviceLanguage::Spanish:
    case DeviceLanguage::Thai:
    case DeviceLanguage::Vietnamese:
      return std::string(Device::LanguageName(language));
    default:
      return "English";
  }
}

void LanguageSetting::ApplyLanguage(const std::string& stored) {
  Localization::ReadTable();
  // Only an empty stored name consults the device; ChineseTraditional, for example, then becomes
  // "Chinese".
  Localization::SetLanguage(stored.empty() ? TableLanguage(Device::language()) : stored);
}

void LanguageSetting::Start() {
  if (!instance() || instance() == this) {
    s_instance.Set(this);
    World::Current().DontDestroyOnLoad(gameObject());
  } else {
    // A later copy goes, but the steps below still run for it and apply the language again.
    Destroy(gameObject());
  }
  const std::string stored = GameDataManager::language();
  ApplyLanguage(stored);
  // Must follow ApplyLanguage, so that CurrentLanguage is the one just set.
  if (stored.empty()) GameDataManager::SetLanguage(Localization::CurrentLanguage());
}

}  // namespace cretacea
