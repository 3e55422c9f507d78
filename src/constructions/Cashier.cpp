// The cashier takes the footpath graph when it is made.
#include "constructions/Cashier.h"

#include "visitors/paths/GraphOf.h"
#include "visitors/paths/GuestPath.h"

namespace cretacea {

void Cashier::Awake() { _graphway = Ref<Graphway>(GraphOf<GuestPath>()); }

}  // namespace cretacea
