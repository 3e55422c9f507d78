// The Chicken takes its graph when it is made.
#include "visitors/Chicken.h"

#include "visitors/paths/ChickenPath.h"
#include "visitors/paths/GraphOf.h"

namespace cretacea {

void Chicken::Awake() { _graphway = Ref<Graphway>(GraphOf<ChickenPath>()); }

}  // namespace cretacea
