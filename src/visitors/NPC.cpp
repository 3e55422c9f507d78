// The NPC takes the graph the scene gave it.
#include "visitors/NPC.h"

#include "visitors/paths/Graphway.h"

namespace cretacea {

void NPC::Awake() {
  if (graphway.Get()) _graphway = graphway;
}

}  // namespace cretacea
