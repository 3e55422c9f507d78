// The makers' language switch.
#include "ui/dev/ForTest.h"

#include "core/GameDataManager.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Dropdown.h"

namespace cretacea::dev {

void ForTest::Start() {
  if (!_dropdown) {
    GameObject* child = gameObject()->FindChildByName("Dropdown");
    _dropdown = Ref<Dropdown>(child ? child->GetComponent<Dropdown>() : nullptr);
  }
  Dropdown* dropdown = _dropdown.Get();
  if (!dropdown) {
    Log::Error("ForTest: no dropdown \"Dropdown\" under \"{}\"", name());
    return;
  }
  // The dropdown reports this as a change too; the first second lets it pass.
  dropdown->SetValue(GameDataManager::language() == "Vietnamese" ? kVietnamese : kEnglish);
  // The listener holds a Ref instead of `this`, so a change reported after this component is gone
  // finds null and does nothing.
  Ref<ForTest> self(this);
  dropdown->AddListener([self](int) {
    if (ForTest* f = self.Get()) f->ChangeLanguage();
  });
}

// Keeps falling below zero, which does no harm, as ChangeLanguage only asks whether it is above 0.
void ForTest::Update() { _time -= Time::deltaTime(); }

void ForTest::ChangeLanguage() {
  Dropdown* dropdown = _dropdown.Get();
  // An early change is dropped, not postponed.
  if (_time > 0.f || !dropdown) return;
  const char* language = dropdown->value() == kVietnamese ? "Vietnamese" : "English";
  // The stored value is what Start reads to choose the entry; the next call switches the running
  // texts.
  GameDataManager::SetLanguage(language);
  Localization::SetLanguage(language);
}

}  // namespace cretacea::dev
