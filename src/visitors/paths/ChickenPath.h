// Marks the object of the chickens' graph; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class ChickenPath : public Component {};

}  // namespace cretacea
