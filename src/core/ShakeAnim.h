// A little bounce of an object when it is tapped (bound to the tap in the scene).
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class ShakeAnim final : public Component {
 public:
  // Defined with the by-name registrations, so that using the type links them in.
  ~ShakeAnim() override;

  // To scale 1.1 in 0.2 s (OutBack), then back to 1 in 0.2 s.
  void ShakeAnimation();
};

}  // namespace cretacea
