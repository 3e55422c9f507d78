// Raises a scene event when the car park's security guard is bought ("UpgradeSecurity").
#pragma once

#include "platform/object/Component.h"

#include <functional>
#include <vector>

namespace cretacea {

class EventUpgradeSecurityCarParking : public Component {
 public:
  std::vector<std::function<void()>> upgradeSecurityCarParkingEvent;  // scene

  void Awake() override;
  void OnDestroy() override;
  void UpgradeEvent();
};

}  // namespace cretacea
