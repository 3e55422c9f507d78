// Marks the object of the chicken keeper's graph; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class ChickenManPath : public Component {};

}  // namespace cretacea
