// "CrocodileA" at its spot; every other figure of the section on a free graph.
#include "visitors/WaterRollerPetWay.h"

#include "platform/log/Log.h"
#include "platform/object/Transform.h"

namespace cretacea {

void WaterRollerPetWay::Spawn(const Message& message) {
  const std::string model = ModelOf(message);
  if (model.empty()) return;
  const std::string name = ModelName(model);
  if (IsPetSpawned(name)) return;
  if (name == kStandingFigure) {
    const Transform* at = _crocodilePos.Get();
    if (!at) {
      Log::Warning("\"{}\" has no spot for \"{}\"; it is not shown", this->name(), name);
      return;
    }
    SpawnAtPos(model, at->position(), at->rotation(), Vec3(kStandingScale));
    return;
  }
  SpawnOnGraphway(model);
}

}  // namespace cretacea
