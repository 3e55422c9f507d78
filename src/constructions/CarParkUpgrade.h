// Turns the car-park popup's purchase messages into car-park changes: more parking spaces. The camera
// and guard purchases act through the stored flags and the scene bridges, so they need nothing here.
#pragma once

#include "platform/bus/Message.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class CarParkController;

class CarParkUpgrade : public Component {
 public:
  inline static const std::string kUpgradeParkingSpace = "CAR_PARK_UPGRADE_PARKING_SPACE";
  inline static const std::string kUpgradeSecurityCamera = "CAR_PARK_UPGRADE_SECURITY_CAMERA";
  inline static const std::string kUpgradeSecurityGuard = "CAR_PARK_UPGRADE_SECURITY_GUARD";

  Ref<CarParkController> _carParkController;

  void Awake() override;
  void Start() override;
  void CallbackUpgradeParkingSpace(const Message& message);
};

}  // namespace cretacea
