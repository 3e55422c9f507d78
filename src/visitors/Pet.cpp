// The figure's graph.
#include "visitors/Pet.h"

#include "visitors/paths/Graphway.h"

namespace cretacea {

void Pet::SetWay(Graphway* graphway) { _graphway = Ref<Graphway>(graphway); }

}  // namespace cretacea
