// Scenery walker: the fisherman who walks to his pond and back, on the FishermanPath graph.
#pragma once

#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Fisherman : public AbstractMovingObject {
 public:
  // Takes the graph of the object that carries the FishermanPath marker.
  void Awake() override;
};

}  // namespace cretacea
