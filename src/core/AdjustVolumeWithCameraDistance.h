// Fades the sound of the `AudioPlayer` beside it by its object's distance from the screen centre, every
// frame: full near the centre, silent beyond 400 pixels.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {

class AudioPlayer;

class AdjustVolumeWithCameraDistance final : public Component {
 public:
  static constexpr float kSilentBeyond = 400.f;

  float mutiplie = 100.f;
  Vec2 objectPos{0.f};
  Vec2 centerPos{0.f};
  float distance = 0.f;

  void Start() override;
  void Update() override;

 private:
  Ref<AudioPlayer> player_;
};

}  // namespace cretacea
