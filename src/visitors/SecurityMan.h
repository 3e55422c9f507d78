// Scenery walker: a park guard who walks his rounds, on the SecurityPath graph.
#pragma once

#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class SecurityMan : public AbstractMovingObject {
 public:
  // Takes the graph of the object that carries the SecurityPath marker.
  void Awake() override;
};

}  // namespace cretacea
