// The chicken keeper takes his graph when he is made.
#include "visitors/ChickenMan.h"

#include "visitors/paths/ChickenManPath.h"
#include "visitors/paths/GraphOf.h"

namespace cretacea {

void ChickenMan::Awake() { _graphway = Ref<Graphway>(GraphOf<ChickenManPath>()); }

}  // namespace cretacea
