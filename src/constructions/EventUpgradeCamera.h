// Raises a scene event when the car park's security camera is bought ("UpgradeCamera").
#pragma once

#include "platform/object/Component.h"
#include "platform/scene/SceneEvent.h"

namespace cretacea {

class EventUpgradeCamera : public Component {
 public:
  SceneEvent upgradeCameraEvent;  // scene

  void Awake() override;
};

}  // namespace cretacea
