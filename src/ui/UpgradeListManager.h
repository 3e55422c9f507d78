// A scene helper that switches on the first objects of a list, as many as an upgrade number asks.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class GameObject;

class UpgradeListManager final : public Component {
 public:
  std::vector<Ref<GameObject>> ListObject;
  int TestNum = 0;

  // Activates the first UpNum objects when the list holds at least that many and UpNum is above 0;
  // otherwise does nothing.
  void TurnOnObject(int UpNum);
};

}  // namespace cretacea
