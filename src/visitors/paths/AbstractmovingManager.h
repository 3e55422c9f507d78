// Keeps a list of movers for the scene; nothing in the game fills or reads it yet.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class AbstractMovingObject;

class AbstractmovingManager : public Component {
 public:
  std::vector<Ref<AbstractMovingObject>> _abstractMovingObjects;
  Ref<AbstractMovingObject> _abstractMovingObjectNull;

  void AddToList() {}
  void Start() override {}
};

}  // namespace cretacea
