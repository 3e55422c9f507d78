// Small helpers used all over the park: delays on the global dispatcher (they outlive their
// caller), scale and rotation tweens, the chance test and a random element of a collection.
#pragma once

#include "platform/object/Ref.h"
#include "platform/random/Random.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenManager.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string_view>

namespace cretacea {

class Animator;
class GameObject;
class Transform;

class Util {
 public:
  // Runs `callback` after `sec` seconds of game time on the dispatcher; it still runs after its caller
  // is gone unless stopped through the handle.
  static RoutineHandle DelayFromSecond(float sec, std::function<void()> callback);
  // Runs `callback` on the next frame (same dispatcher).
  static RoutineHandle DelayFrame(std::function<void()> callback);
  // Runs `routine`, then `callback` once it has finished (same dispatcher).
  static RoutineHandle DelayFromACoroutine(Routine routine, std::function<void()> callback);

  // Scale to 0 at once, then back to the scale it had over 0.6 s (OutBack); with isDelay the growth
  // starts after a random 0 to 0.5 s.
  static void ScaleUpStatic(Transform* transform, bool isDelay);
  // To scale 0 over 0.6 s (InBack); with isDelay after a random 0 to 0.5 s.
  static void ScaleDownStatic(Transform* transform, bool isDelay);
  // Turns through `degree` about one axis over `duration` (linear, beyond 360 degrees too).
  static TweenHandle RotateXWithDegree(Transform* transform, float degree, float duration,
                                       std::function<void()> callback = nullptr);
  static TweenHandle RotateYWithDegree(Transform* transform, float degree, float duration,
                                       std::function<void()> callback = nullptr);
  static TweenHandle RotateZWithDegree(Transform* transform, float degree, float duration,
                                       std::function<void()> callback = nullptr);

  // True when a uniform value in [0, 1] is at most percentage / 100: 0 happens only on a draw of
  // exactly 0, 100 always happens.
  static bool IsCanOccurWithPercentage(float percentage);
  // Shows or hides a scene object, when it still lives.
  static void SetShown(const Ref<GameObject>& go, bool on);

  // True when the animator's current state has that name.
  static bool IsAnimationIsPlaying(const Animator* animator, std::string_view name);

  // A uniformly chosen element; none for an empty collection.
  template <class Collection>
  static auto RandomElement(const Collection& collection)
      -> std::optional<std::decay_t<decltype(*std::begin(collection))>> {
    auto count = static_cast<int>(std::size(collection));
    if (count <= 0) return std::nullopt;
    auto it = std::begin(collection);
    std::advance(it, Random::Default().Range(0, count));
    return *it;
  }
};

}  // namespace cretacea
