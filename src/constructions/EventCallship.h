// Raises a scene event when the VIP ship is called ("CallShip").
#pragma once

#include "platform/object/Component.h"

#include <functional>
#include <vector>

namespace cretacea {

class EventCallship : public Component {
 public:
  std::vector<std::function<void()>> upgradeSecurityCarParkingEvent;  // scene: the reaction to the ship's call

  void Awake() override;
  void OnDestroy() override;
  void UpgradeEvent();
};

}  // namespace cretacea
