// Scenery walker: the rowing boat, on the graph the scene gives it.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Graphway;

class Boat : public AbstractMovingObject {
 public:
  Ref<Graphway> boatWay;  // scene

  // Takes boatWay as its graph, when it is set.
  void Awake() override;
};

}  // namespace cretacea
