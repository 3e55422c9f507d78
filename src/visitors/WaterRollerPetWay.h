// The figures of the water-roller section: "CrocodileA" stands at its own spot, the others wander the section's graphs.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/PetWayControl.h"

namespace cretacea {

class Transform;

class WaterRollerPetWay : public PetWayControl {
 public:
  static constexpr const char* kStandingFigure = "CrocodileA";
  static constexpr float kStandingScale = 20.f;

  Ref<Transform> _crocodilePos;  // scene: where "CrocodileA" stands

  void Spawn(const Message& message) override;
};

}  // namespace cretacea
