// Tween stepping: delay, start capture, loops with carried-over time, completion exactly once.
#include "platform/tween/TweenManager.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {
// Steps tweens once per frame and lets callers steer them through handles that hold only an id.
// Add stores a tween, Update feeds it the frame's time, and Advance spends that time on the delay
// first, then on start capture and loops. Ending a tween only sets its killed flag; Find hides it
// at once, and the memory goes when the outermost Update finishes. Callbacks can therefore kill
// tweens while the list is being walked. The tolerance below absorbs rounding when summed frame
// times should exactly reach a delay or duration.
constexpr double kEps = 1e-9;
// Starts at 1 because id 0 means an empty handle.
uint64_t nextId_ = 1;  // unique for the process
}

TweenManager::TweenManager(const TimeState& time) : time_(time) {}

TweenManager& TweenManager::Current() { return Engine::Get().tweens(); }

TweenHandle TweenManager::Add(ObjectId target, float duration,
                              std::function<std::function<void(double, int)>(bool)> setup) {
  auto t = std::make_unique<Tween>();
  t->id = nextId_++;
  t->target = target;
  t->hasTarget = static_cast<bool>(target);
  // NaN, infinite and negative durations all become 0, so such a tween finishes on its first step.
  t->duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.0;
  t->createdFrame = time_.frameCount;
  t->setup = std::move(setup);
  // The raw pointer stays valid when tweens_ grows, since each tween has its own heap allocation.
  byId_[t->id] = t.get();
  uint64_t id = t->id;
  tweens_.push_back(std::move(t));
  return TweenHandle(id);
}

TweenManager::Tween* TweenManager::Find(uint64_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() || it->second->killed ? nullptr : it->second;
}

void TweenManager::Complete(Tween& t) {
  // Marked before the callback runs, so a Kill(true) made inside it finds no tween and cannot
  // complete it twice.
  t.killed = true;
  if (t.onComplete) {
    auto cb = std::move(t.onComplete);
    cb();
  }
}

void TweenManager::Advance(Tween& t, double dt) {
  if (!t.delayDone) {
    t.delayElapsed += dt;
    if (t.delayElapsed + kEps < t.delay) return;
    // Time beyond the delay goes into the first loop: a 0.5 s delay with 0.2 s steps ends on the
    // third step and passes on 0.1 s.
    dt = std::max(0.0, t.delayElapsed - t.delay);
    t.delayDone = true;
  }
  if (!t.started) {
    t.started = true;
    // Setup waits until the delay is over, so the start value is the one current at that moment,
    // not at Add.
    if (t.setup) t.apply = t.setup(t.relative);
    t.setup = nullptr;
  }
  auto apply = [&](double fraction, int loop) {
    if (!t.apply) return;
    bool backwards = t.loopType == LoopType::Yoyo && (loop % 2 == 1);
    double f = backwards ? 1.0 - fraction : fraction;
    double eased = Evaluate(t.ease, f);
    t.apply(eased, t.loopType == LoopType::Incremental ? loop : 0);
  };
  if (t.duration <= 0) {
    // A zero-length tween lands on its end and completes once.
    int last = t.loops < 0 ? 0 : std::max(0, t.loops - 1);
    // An endless tween of zero length uses loop 0 and also ends here. A yoyo with 2 loops has last
    // = 1 and so lands back on its start.
    apply(1.0, last);
    if (t.onUpdate) t.onUpdate();
    Complete(t);
    return;
  }
  t.loopElapsed += dt;
  // One long step can finish several loops. With duration 1, 0.9 elapsed and dt 0.3, loop 0 closes
  // and loop 1 is drawn at 0.2, which a yoyo turns into 0.8.
  while (t.loopElapsed + kEps >= t.duration) {
    int loop = t.completedLoops;
    bool finalLoop = t.loops >= 0 && loop + 1 >= t.loops;
    if (finalLoop) {
      apply(1.0, loop);
      t.completedLoops++;
      if (t.onUpdate) t.onUpdate();
      Complete(t);
      return;
    }
    t.completedLoops++;
    t.loopElapsed -= t.duration;
    // The tolerance can close a loop slightly early, which would leave a tiny negative remainder.
    if (t.loopElapsed < 0) t.loopElapsed = 0;
  }
  apply(t.loopElapsed / t.duration, t.completedLoops);
  if (t.onUpdate) t.onUpdate();
}

void TweenManager::Update() {
  ++depth_;
  // The count is fixed up front, so tweens added by callbacks are not visited in this pass.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = *tweens_[i];
    // A tween is not stepped in the frame that created it. A paused one does not use up its delay
    // either.
    if (t.killed || t.paused || t.createdFrame >= time_.frameCount) continue;
    if (t.hasTarget && !Object::Lookup(t.target)) {
      t.killed = true;  // its target is gone: dies without a word
      continue;
    }
    Advance(t, t.unscaled ? time_.unscaledDeltaTime : time_.deltaTime);
  }
  --depth_;
  // A nested Update must not erase entries that an outer pass is still indexing.
  if (depth_ == 0) {
    for (auto& t : tweens_)
      if (t->killed) byId_.erase(t->id);
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed; });
  }
}

void TweenManager::KillAll() {
  // Only marks them: no completion runs, and the next Update frees them.
  for (auto& t : tweens_) t->killed = true;
}

void TweenManager::KillTarget(ObjectId target, bool complete) {
  for (auto& t : tweens_)
    if (!t->killed && t->hasTarget && t->target == target) TweenHandle(t->id).Kill(complete);
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tween>& t) { return !t->killed; }));
}

// --- handle ---

static TweenManager::Tween* Lookup(uint64_t id) { return id ? TweenManager::Current().Find(id) : nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = Lookup(id_)) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* t = Lookup(id_)) t->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.0;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto* t = Lookup(id_)) {
    // Zero plays becomes one, and every negative count becomes -1, the endless marker tested
    // elsewhere.
    t->loops = loops < 0 ? -1 : std::max(1, loops);
    t->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  // The flag is handed to setup at the start, so changing it later has no effect.
  if (auto* t = Lookup(id_)) t->relative = relative;
  return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
  if (auto* t = Lookup(id_)) t->unscaled = unscaled;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* t = Lookup(id_)) t->onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto* t = Lookup(id_)) t->onUpdate = std::move(callback);
  return *this;
}
void TweenHandle::Pause() {
  if (auto* t = Lookup(id_)) t->paused = true;
}
void TweenHandle::Play() {
  if (auto* t = Lookup(id_)) t->paused = false;
}
bool TweenHandle::IsActive() const { return Lookup(id_) != nullptr; }
bool TweenHandle::IsPlaying() const {
  auto* t = Lookup(id_);
  return t && !t->paused;
}
// A finished or killed tween reads as 1. With 4 loops, one done and the second half way, the
// result is 1.5 / 4 = 0.375.
float TweenHandle::ElapsedPercentage() const {
  auto* t = Lookup(id_);
  if (!t) return 1.f;
  if (t->duration <= 0) return 0.f;
  double loopShare = t->loopElapsed / t->duration;
  if (t->loops < 0) return static_cast<float>(loopShare);
  return static_cast<float>((t->completedLoops + loopShare) / t->loops);
}

void TweenHandle::Kill(bool complete) {
  auto* t = Lookup(id_);
  if (!t) return;
  if (complete) {
    // A tween still in its delay has no apply function yet, so it is started here to have an end
    // to jump to.
    if (!t->started) {
      t->started = true;
      if (t->setup) t->apply = t->setup(t->relative);
    }
    if (t->apply) {
      // The end is that of the last loop: a yoyo with 2 loops gives last = 1 and finishes at
      // progress 0.
      int last = t->loops < 0 ? 0 : t->loops - 1;
      bool backwards = t->loopType == LoopType::Yoyo && last % 2 == 1;
      t->apply(Evaluate(t->ease, backwards ? 0.0 : 1.0), t->loopType == LoopType::Incremental ? last : 0);
    }
    t->killed = true;
    if (t->onComplete) {
      auto cb = std::move(t->onComplete);
      cb();
    }
    return;
  }
  t->killed = true;
}

}  // namespace cretacea
