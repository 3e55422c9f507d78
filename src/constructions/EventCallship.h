// Raises a scene event when the VIP ship is called ("CallShip").
#pragma once

#include "platform/object/Component.h"
#include "platform/scene/SceneEvent.h"

namespace cretacea {

class EventCallship : public Component {
 public:
  SceneEvent upgradeSecurityCarParkingEvent;  // scene: the reaction to the ship's call

  void Awake() override;
  void UpgradeEvent();
};

}  // namespace cretacea
