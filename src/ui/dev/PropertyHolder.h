// Makers' probe: logs every frame, at error level so it stands out, whether its object is controllable.
#pragma once

#include "platform/object/Component.h"

namespace cretacea::dev {

class PropertyHolder final : public Component {
 public:
  bool controllable = false;

  // Logs "controllable: True" or "controllable: False".
  void Update() override;
};

}  // namespace cretacea::dev
