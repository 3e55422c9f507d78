// Scenery walker: the boatman who rows out and walks to the island store, on the graph the scene gives it.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Graphway;

class Fisherman2 : public AbstractMovingObject {
 public:
  Ref<Graphway> boatWay;  // scene

  // Takes boatWay as its graph, when it is set.
  void Awake() override;
};

}  // namespace cretacea
