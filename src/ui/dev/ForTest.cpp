// The makers' language switch.
#include "ui/dev/ForTest.h"

#include "core/GameDataManager.h"
#include "platform/localization/Localization.h"
#include "platform/time/Time.h"

namespace cretacea::dev {

void ForTest::Start() { shownEntry = GameDataManager::language() == "Vietnamese" ? kVietnamese : kEnglish; }

void ForTest::Update() { _time -= Time::deltaTime(); }

void ForTest::ChangeLanguage(int entry) {
  if (_time > 0.f) return;
  const char* language = entry == kVietnamese ? "Vietnamese" : "English";
  shownEntry = entry == kVietnamese ? kVietnamese : kEnglish;
  GameDataManager::SetLanguage(language);
  Localization::SetLanguage(language);
}

}  // namespace cretacea::dev
