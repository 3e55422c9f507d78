// "Turtle" on its own graph; every other figure of the section on a free graph.
#include "visitors/WaterDinoPetWay.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "visitors/paths/Graphway.h"

namespace cretacea {

// Turns one announcement into at most one figure: the model's name picks either the turtle's own
// graph and scale or a free graph.
void WaterDinoPetWay::Spawn(const Message& message) {
  const std::string model = ModelOf(message);
  if (model.empty()) return;
  const std::string name = ModelName(model);
  // The check also records the name, so a turtle refused below for want of a graph is not tried
  // again by a later message.
  if (IsPetSpawned(name)) return;
  if (name == kTurtle) {
    if (!_graphwayTurtle.Get()) {
      Log::Warning("\"{}\" has no graph for \"{}\"; it is not shown", this->name(), name);
      return;
    }
    if (GameObject* turtle = SpawnWithGraphway(model, _graphwayTurtle.Get()))
      turtle->transform()->SetLocalScale(Vec3(kTurtleScale));
    return;
  }
  SpawnOnGraphway(model);
}

void WaterDinoPetWay::SetAnimSwimForTurtle(GameObject* figure) { SetAnimation(figure, 6); }

}  // namespace cretacea
