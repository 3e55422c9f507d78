// "CrocodileA" at its spot; every other figure of the section on a free graph.
#include "visitors/WaterRollerPetWay.h"

#include "platform/object/Transform.h"

namespace cretacea {

void WaterRollerPetWay::Spawn(const Message& message) {
  SpawnWithStandingFigure(message, kStandingFigure, _crocodilePos.Get(), kStandingScale);
}

}  // namespace cretacea
