// Marks the object of the security guard's graph; movers find their graph by this marker.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class SecurityPath : public Component {};

}  // namespace cretacea
