// Switches the main texture of its object's mesh and skinned-mesh materials (bound to scene events).
#pragma once

#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class ChangeTexture final : public Component {
 public:
  void SwitchTexture(const std::string& texture);
};

}  // namespace cretacea
