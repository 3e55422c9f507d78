// Marks the object of the sea creature's water route; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class ShipPath : public Component {};

}  // namespace cretacea
