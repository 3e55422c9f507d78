// Scenery walker: a villager (the fisherman's wife), on the graph the scene gives it.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Graphway;

class NPC : public AbstractMovingObject {
 public:
  Ref<Graphway> graphway;  // scene

  // Takes graphway as its graph, when it is set.
  void Awake() override;
};

}  // namespace cretacea
