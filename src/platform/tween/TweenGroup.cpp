// Authored tween groups on top of the tween service.
#include "platform/tween/TweenGroup.h"

#include <algorithm>

namespace cretacea {

// Turns authored entries into live tweens and drives them through their handles. Create records
// each distinct target's local pose once, then builds one tween per entry whose target exists;
// Play, Pause and Kill act on the handles still active. Restart kills, restores the poses and
// creates again, in that order.
Transform* TweenGroup::TargetOf(const TweenEntry& e) const { return e.target ? e.target.Get() : transform(); }

void TweenGroup::Create() {
  created_ = true;
  tweens_.clear();
  // Filled once, so a later Create from Restart keeps the poses of the first play.
  if (snapshots_.empty()) {
    for (const auto& e : entries) {
      Transform* t = TargetOf(e);
      if (!t) continue;
      // Several entries may share a target; one snapshot is enough to restore it.
      bool known = std::any_of(snapshots_.begin(), snapshots_.end(), [&](const Snapshot& s) { return s.target == t; });
      if (!known) snapshots_.push_back({Ref<Transform>(t), t->localPosition(), t->localRotation(), t->localScale()});
    }
  }
  for (const auto& e : entries) {
    Transform* t = TargetOf(e);
    if (!t) continue;  // the authored target is gone
    TweenHandle h;
    switch (e.kind) {
      case TweenEntryKind::Move: h = Tweens::Move(t, e.end, e.duration); break;
      case TweenEntryKind::LocalMove: h = Tweens::LocalMove(t, e.end, e.duration); break;
      case TweenEntryKind::Rotate: h = Tweens::Rotate(t, e.end, e.duration, e.rotateMode); break;
      case TweenEntryKind::LocalRotate: h = Tweens::LocalRotate(t, e.end, e.duration, e.rotateMode); break;
      case TweenEntryKind::Scale: h = Tweens::Scale(t, e.end, e.duration); break;
    }
    h.SetEase(e.ease).SetDelay(e.delay).SetLoops(e.loops, e.loopType).SetRelative(e.relative);
    tweens_.push_back(h);
  }
}

void TweenGroup::Play() {
  // Kill leaves created_ set, so Play after Kill finds no handles and does nothing; Restart builds
  // them again.
  if (!created_) {
    Create();
    return;
  }
  for (auto& h : tweens_)
    if (h.IsActive()) h.Play();
}

void TweenGroup::Pause() {
  for (auto& h : tweens_)
    if (h.IsActive()) h.Pause();
}

void TweenGroup::Kill() {
  for (auto& h : tweens_)
    if (h.IsActive()) h.Kill();
  tweens_.clear();
}

void TweenGroup::Restart() {
  Kill();
  for (const auto& s : snapshots_)
    if (Transform* t = s.target.Get()) {
      t->SetLocalPosition(s.localPosition);
      t->SetLocalRotation(s.localRotation);
      t->SetLocalScale(s.localScale);
    }
  Create();
}

bool TweenGroup::IsPlaying() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const TweenHandle& h) { return h.IsPlaying(); });
}

bool TweenGroup::IsActive() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const TweenHandle& h) { return h.IsActive(); });
}

void TweenGroup::Start() {
  // A group already played before Start is left as it is, even if paused since.
  if (autoPlay && !created_) Play();
}

void TweenGroup::OnDestroy() { Kill(); }

}  // namespace cretacea
