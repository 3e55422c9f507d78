// Switching on the first objects of the list.
#include "ui/UpgradeListManager.h"

#include "platform/object/GameObject.h"

namespace cretacea {

void UpgradeListManager::TurnOnObject(int UpNum) {
  if (ListObject.empty() || UpNum <= 0 || static_cast<size_t>(UpNum) > ListObject.size()) return;
  for (int i = 0; i < UpNum; ++i)
    if (GameObject* go = ListObject[static_cast<size_t>(i)].Get()) go->SetActive(true);
}

}  // namespace cretacea
