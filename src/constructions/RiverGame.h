// The river ride: a boat train on the river track.
#pragma once

#include "constructions/AbstractPathGameShowPeople.h"

namespace cretacea {

class RiverGame : public AbstractPathGameShowPeople {
 public:
  RiverGame() { constructionType = ConstructionType::RIVER_GAME; }
};

}  // namespace cretacea
