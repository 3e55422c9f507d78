// "GorillaA" at its spot; every other figure of the section on a free graph.
#include "visitors/RollerPetWay.h"

#include "platform/object/Transform.h"

namespace cretacea {

void RollerPetWay::Spawn(const Message& message) {
  SpawnWithStandingFigure(message, kStandingFigure, gozillaPos.Get(), kStandingScale);
}

}  // namespace cretacea
