// Finding the visitor flow.
#include "constructions/VisitorHandOver.h"

#include "platform/scene/World.h"

namespace cretacea {

VisitorHandOver* VisitorHandOver::Find() { return World::Current().FindObjectOfType<VisitorHandOver>(true); }

}  // namespace cretacea
