// The park house's cashier: a walker on the visitors' footpath graph.
#pragma once

#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Cashier : public AbstractMovingObject {
 public:
  // Takes the graph of the object that carries the GuestPath marker.
  void Awake() override;
};

}  // namespace cretacea
