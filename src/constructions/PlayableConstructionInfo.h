// One attraction of the park as the attraction manager lists it (authored with the scene).
#pragma once

#include <string>

#include "platform/object/Ref.h"

namespace cretacea {

class AbstractPlayableConstruction;

struct PlayableConstructionInfo {
  std::string name;  // a label for the scene author
  Ref<AbstractPlayableConstruction> playableConstruction;
};

}  // namespace cretacea
