// Sets the frame rate the park aims for: the player's stored choice, else one derived from the device
// memory (and stored).
#pragma once

#include "platform/object/Component.h"

#include <optional>
#include <string_view>

namespace cretacea {

class TargetFps final : public Component {
 public:
  void Awake() override;

  // "30" up to 2048 MB, "40" up to 4096 MB, "60" above.
  static int FrameRateForMemory(int megabytes);
  // A stored setting that is a positive whole number; none otherwise.
  static std::optional<int> ParseSetting(std::string_view text);
};

}  // namespace cretacea
