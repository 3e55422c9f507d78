// Marks the object of the car road; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class CarPath : public Component {};

}  // namespace cretacea
