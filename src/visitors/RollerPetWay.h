// The figures of the roller-coaster section: "GorillaA" stands at its own spot, the others wander the section's graphs.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/PetWayControl.h"

namespace cretacea {

class Transform;

class RollerPetWay : public PetWayControl {
 public:
  static constexpr const char* kStandingFigure = "GorillaA";
  static constexpr float kStandingScale = 15.f;

  Ref<Transform> gozillaPos;  // scene: where "GorillaA" stands

  void Spawn(const Message& message) override;
};

}  // namespace cretacea
