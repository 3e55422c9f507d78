// Finding the bubble manager that shows the restroom bubble.
#include "constructions/RestroomBubble.h"

#include "platform/scene/World.h"

namespace cretacea {

RestroomBubble* RestroomBubble::Find() { return World::Current().FindObjectOfType<RestroomBubble>(true); }

}  // namespace cretacea
