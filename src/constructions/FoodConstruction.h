// A food stand (its scene data says which).
#pragma once

#include "constructions/AbstractFoodConstruction.h"

namespace cretacea {

class FoodConstruction : public AbstractFoodConstruction {};

}  // namespace cretacea
