// The hill track: a train over the hills.
#pragma once

#include "constructions/AbstractPathGameShowPeople.h"

namespace cretacea {

class HillTrack : public AbstractPathGameShowPeople {
 public:
  HillTrack() { constructionType = ConstructionType::HILL_TRACK; }
};

}  // namespace cretacea
