// The water-dinosaur ride: riders carried by the water dinosaur's train (a SubWaterDino), one lap a ride.
#pragma once

#include "constructions/AbstractPathGameShowPeople.h"

namespace cretacea {

class WaterDino : public AbstractPathGameShowPeople {
 public:
  WaterDino() { constructionType = ConstructionType::WATER_DINO; }
};

}  // namespace cretacea
