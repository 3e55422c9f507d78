// The Fisherman takes its graph when it is made.
#include "visitors/Fisherman.h"

#include "visitors/paths/FishermanPath.h"
#include "visitors/paths/GraphOf.h"

namespace cretacea {

void Fisherman::Awake() { _graphway = Ref<Graphway>(GraphOf<FishermanPath>()); }

}  // namespace cretacea
