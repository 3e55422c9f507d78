// Keeps the screen from dimming or sleeping while the park runs.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class AntiScreenSleep final : public Component {
 public:
  void Start() override;
};

}  // namespace cretacea
