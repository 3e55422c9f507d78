// Raises a scene event when the car park's security camera is bought ("UpgradeCamera").
#pragma once

#include "platform/object/Component.h"

#include <functional>
#include <vector>

namespace cretacea {

class EventUpgradeCamera : public Component {
 public:
  std::vector<std::function<void()>> upgradeCameraEvent;  // scene

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace cretacea
