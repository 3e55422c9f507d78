// Marks a fence object of the car park (one per parking place).
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class CarParkingFenceSlot : public Component {};

}  // namespace cretacea
