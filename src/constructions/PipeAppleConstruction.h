// The pineapple stand, a food stand that differs from the others only by its scene data.
#pragma once

#include "constructions/AbstractFoodConstruction.h"

namespace cretacea {

class PipeAppleConstruction : public AbstractFoodConstruction {};

}  // namespace cretacea
