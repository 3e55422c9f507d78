// The Boat takes the graph the scene gave it.
#include "visitors/Boat.h"

#include "visitors/paths/Graphway.h"

namespace cretacea {

void Boat::Awake() {
  if (boatWay.Get()) _graphway = boatWay;
}

}  // namespace cretacea
