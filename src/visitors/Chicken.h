// Scenery walker: a chicken that pecks its way round its yard, on the ChickenPath graph.
#pragma once

#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Chicken : public AbstractMovingObject {
 public:
  // Takes the graph of the object that carries the ChickenPath marker.
  void Awake() override;
};

}  // namespace cretacea
