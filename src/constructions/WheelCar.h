// Marks one car of a wheel-car ride; its Seat children are the places of its riders.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class WheelCar : public Component {};

}  // namespace cretacea
