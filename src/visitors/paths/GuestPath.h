// Marks the object of the first visitors' footpath graph; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class GuestPath : public Component {};

}  // namespace cretacea
