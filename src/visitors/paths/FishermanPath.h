// Marks the object of the fisherman's graph; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class FishermanPath : public Component {};

}  // namespace cretacea
