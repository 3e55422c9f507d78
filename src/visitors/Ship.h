// The sea creature's mover: it swims on the ShipPath water graph.
#pragma once

#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Ship : public AbstractMovingObject {
 public:
  // Takes the graph of the object that carries the ShipPath marker.
  void Awake() override;
};

}  // namespace cretacea
