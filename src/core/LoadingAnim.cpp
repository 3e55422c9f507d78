// The loading text and the park load.
#include "core/LoadingAnim.h"

#include "core/ConstString.h"
#include "core/LanguageSetting.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/prefs/PrefsService.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"

#include <memory>

namespace cretacea {

void LoadingAnim::Start() { StartRoutine(this, IeStart()); }

Routine LoadingAnim::IeStart() {
  co_await EndOfFrame();
  GameObject* label = gameObject()->FindChildByName("LoadingAnimTxt");
  loadingTxt = Ref<Label>(label ? label->GetComponent<Label>() : nullptr);
  if (!loadingTxt) Log::Error("LoadingAnim: no \"LoadingAnimTxt\" text under \"{}\"", name());
  animHandle_ = StartRoutine(this, IeAnimText());
  StartRoutine(this, IeLoadScene());
}

Routine LoadingAnim::IeAnimText() {
  // The park's data store is not loaded yet: the stored language is read straight from the store,
  // and the device's is used without storing it.
  LanguageSetting::ApplyLanguage(PrefsService::Current().GetString(ConstString::Language, ""));
  shownBase_ = Localization::Get("i_am_coming");
  const std::string one = shownBase_ + ".";
  const std::string two = shownBase_ + "..";
  const std::string three = shownBase_ + "...";
  if (Label* t = loadingTxt.Get()) t->SetText(one);
  for (;;) {
    co_await Seconds(kDotSeconds);
    Label* t = loadingTxt.Get();
    if (!t) continue;
    // Only our own three frames advance; any other text is left as it is.
    if (t->text() == one) {
      t->SetText(two);
    } else if (t->text() == two) {
      t->SetText(three);
    } else if (t->text() == three) {
      t->SetText(one);
    }
  }
}

Routine LoadingAnim::IeLoadScene() {
  co_await Seconds(kLoadDelaySeconds);
  std::shared_ptr<AsyncOperation> op = SceneManager::Current().LoadSceneAsync(kParkScene);
  // Polled by hand: a lambda that owns a shared pointer inside a co_await is destroyed twice by this
  // compiler (GCC 12), so the wait holds no such temporary.
  while (!op->isDone) co_await NextFrame();
  // The park is up: the loading overlay goes.
  if (Transform* overlay = transform()->parent()) overlay->gameObject()->SetActive(false);
}

}  // namespace cretacea
