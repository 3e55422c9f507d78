// Marks the object of the second visitors' footpath graph; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class GuestPathSecond : public Component {};

}  // namespace cretacea
