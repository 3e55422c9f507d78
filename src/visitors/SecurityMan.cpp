// The SecurityMan takes its graph when it is made.
#include "visitors/SecurityMan.h"

#include "visitors/paths/SecurityPath.h"
#include "visitors/paths/GraphOf.h"

namespace cretacea {

void SecurityMan::Awake() { _graphway = Ref<Graphway>(GraphOf<SecurityPath>()); }

}  // namespace cretacea
