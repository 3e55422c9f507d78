// The Fisherman2 takes the graph the scene gave it.
#include "visitors/Fisherman2.h"

#include "visitors/paths/Graphway.h"

namespace cretacea {

void Fisherman2::Awake() {
  if (boatWay.Get()) _graphway = boatWay;
}

}  // namespace cretacea
