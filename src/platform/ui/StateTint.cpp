// State tints faded frame by frame in real time.
#include "platform/ui/StateTint.h"

#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace cretacea {

// Moves a remembered tint toward the wanted state by real elapsed time, then writes it to the
// graphic; it must be called every frame for the fade to progress.
void StateTint::Apply(Graphic* graphic, bool interactable, bool pressed) {
  if (!graphic) return;
  const Vec4 want = For(interactable, pressed);
  if (!started_) {
    tint_ = want;
    started_ = true;
  } else {
    const float step = Time::unscaledDeltaTime() / kFadeSeconds;
    // At 0.02 s a frame, a channel moves at most 0.2.
    for (int i = 0; i < 4; ++i) tint_[i] += std::clamp(want[i] - tint_[i], -step, step);
  }
  graphic->stateTint = tint_;
}

void StateTint::Clear(Graphic* graphic) {
  if (graphic) graphic->stateTint = Normal();
}

}  // namespace cretacea
