// The figures of the water-dinosaur section: "Turtle" swims its own graph, the others wander the
// section's graphs.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/PetWayControl.h"

namespace cretacea {

class WaterDinoPetWay : public PetWayControl {
 public:
  static constexpr const char* kTurtle = "Turtle";
  static constexpr float kTurtleScale = 17.f;

  Ref<Graphway> _graphwayTurtle;  // scene: the turtle's graph (not one of the section's)

  void Spawn(const Message& message) override;
  static void SetAnimSwimForTurtle(GameObject* figure);
};

}  // namespace cretacea
