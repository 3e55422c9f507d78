// Marks one point of a group of positions.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class SpherePosition : public Component {};

}  // namespace cretacea
