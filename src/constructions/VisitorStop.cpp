// Finding a stop of the visitor flow by its kind.
#include "constructions/VisitorStop.h"

#include "platform/scene/World.h"

namespace cretacea {

VisitorStop* VisitorStop::Find(Kind kind) {
  for (VisitorStop* stop : World::Current().FindObjectsOfType<VisitorStop>(true))
    if (stop->StopKind() == kind) return stop;
  return nullptr;
}

}  // namespace cretacea
