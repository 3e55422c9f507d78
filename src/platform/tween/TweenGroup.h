// A group of tweens authored on an object (an animal's idle sway, a camera's intro flight), played,
// paused and restarted together. Each entry moves, rotates or scales its target (the group's own object
// unless set). Tweens are made at the first play, from the target's values at that moment; a restart
// puts the targets back to those values and plays the group again from the beginning.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include <vector>

namespace cretacea {

enum class TweenEntryKind { Move, LocalMove, Rotate, LocalRotate, Scale };

struct TweenEntry {
  TweenEntryKind kind = TweenEntryKind::Move;
  Vec3 end{0.f};  // position, Euler angles in degrees, or scale
  float duration = 1.f;
  float delay = 0.f;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  RotateMode rotateMode = RotateMode::Fast;
  Ref<Transform> target;  // empty: the group's own object
};

class TweenGroup final : public Component {
 public:
  std::vector<TweenEntry> entries;
  bool autoPlay = false;  // plays when the component starts

  // First play makes the tweens; later plays resume paused ones. Finished tweens stay finished.
  void Play();
  void Pause();
  // Back to the values of the first play, then everything plays again from the beginning.
  void Restart();
  // Stops every tween of the group where it is.
  void Kill();
  // Some tween of the group is running (not paused, not finished).
  bool IsPlaying() const;
  bool IsActive() const;

  void Start() override;
  void OnDestroy() override;

 private:
  struct Snapshot {
    Ref<Transform> target;
    Vec3 localPosition{0.f};
    Quat localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale{1.f};
  };
  Transform* TargetOf(const TweenEntry& e) const;
  void Create();

  std::vector<TweenHandle> tweens_;
  std::vector<Snapshot> snapshots_;
  bool created_ = false;
};

}  // namespace cretacea
