// The sea creature takes its water graph when it is made.
#include "visitors/Ship.h"

#include "visitors/paths/GraphOf.h"
#include "visitors/paths/ShipPath.h"

namespace cretacea {

void Ship::Awake() { _graphway = Ref<Graphway>(GraphOf<ShipPath>()); }

}  // namespace cretacea
