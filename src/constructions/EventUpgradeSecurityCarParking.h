// Raises a scene event when the car park's security guard is bought ("UpgradeSecurity").
#pragma once

#include "platform/object/Component.h"
#include "platform/scene/SceneEvent.h"

namespace cretacea {

class EventUpgradeSecurityCarParking : public Component {
 public:
  SceneEvent upgradeSecurityCarParkingEvent;  // scene

  void Awake() override;
  void UpgradeEvent();
};

}  // namespace cretacea
