// The tap bounce.
#include "core/ShakeAnim.h"

#include "platform/invoke/MethodRegistry.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"

namespace cretacea {

// Bounces the object with two scale tweens, the second started when the first completes. A Ref
// carries the transform across, so nothing is started if it is gone by then.
REGISTER_METHOD(ShakeAnim, ShakeAnimation);

ShakeAnim::~ShakeAnim() = default;

void ShakeAnim::ShakeAnimation() {
  Ref<Transform> target(transform());
  Tweens::Scale(transform(), 1.1f, 0.2f).SetEase(Ease::OutBack).OnComplete([target] {
    if (Transform* t = target.Get()) Tweens::Scale(t, 1.f, 0.2f);
  });
}

}  // namespace cretacea
