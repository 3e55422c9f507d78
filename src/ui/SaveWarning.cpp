// The HUD's notice that progress is not being saved.
#include "ui/SaveWarning.h"

#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/prefs/PrefsService.h"

namespace cretacea {

void SaveWarning::Awake() {
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(ConstString::ProgressNotSaved, [this](const Message&) { Show(true); }, Id());
  bus.AddListener(ConstString::ProgressSaved, [this](const Message&) { Show(false); }, Id());
}

void SaveWarning::Start() {
  // The park's first save ran before the HUD listened: ask the store how it went.
  Show(!PrefsService::Current().SaveProblem().empty());
}

bool SaveWarning::shown() const {
  Transform* t = transform();
  return t->childCount() > 0 && t->GetChild(0)->gameObject()->activeSelf();
}

void SaveWarning::Show(bool on) {
  Transform* t = transform();
  if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(on);
}

}  // namespace cretacea
