// The queue side of a mover.
#include "constructions/QueueGuest.h"

#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

QueueGuest* QueueGuest::Of(AbstractMovingObject* mover) { return dynamic_cast<QueueGuest*>(mover); }

}  // namespace cretacea
