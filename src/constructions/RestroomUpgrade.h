// Hears the restroom popup's level and toilet purchases. The restroom serves visitors the same way
// whatever is bought, so neither purchase changes anything here.
#pragma once

#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class RestroomUpgrade : public Component {
 public:
  inline static const std::string kReduceTime = "RESTROOM_UPGRADE_REDUCE_TIME";
  inline static const std::string kSeating = "RESTROOM_UPGRADE_SEATING";

  void Start() override;
};

}  // namespace cretacea
