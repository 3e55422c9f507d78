// A collected figure walking in its park section: a slow walker on one of the section's small graphs.
#pragma once

#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Graphway;

class Pet : public AbstractMovingObject {
 public:
  Pet() { MAX_SPEED = 1.f; }

  void SetWay(Graphway* graphway);
};

}  // namespace cretacea
