// The build badge of one buildable spot.
#include "ui/NotificationConstruction.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// Looks up the badge child once and switches it on or off. Start and Show share the lookup, so
// either may run first; while the child is missing, each call logs again and Show does nothing.
void NotificationConstruction::Start() { FindGroup(); }

void NotificationConstruction::FindGroup() {
  if (groupObj) return;
  GameObject* group = gameObject()->FindChildByName("GroupObj");
  if (!group) Log::Error("The build badge \"{}\" has no \"GroupObj\"", gameObject()->name());
  groupObj = Ref<GameObject>(group);
}

void NotificationConstruction::Show(bool on) {
  FindGroup();
  if (GameObject* g = groupObj.Get()) g->SetActive(on);
}

}  // namespace cretacea
