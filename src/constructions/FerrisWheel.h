// The ferris wheel.
#pragma once

#include "constructions/FerrisBase.h"

namespace cretacea {

class FerrisWheel : public FerrisBase {
 public:
  FerrisWheel() { constructionType = ConstructionType::WHEEL; }
};

}  // namespace cretacea
