// Tweens: a value driven from its start to an end over a duration with an easing curve, a delay, loops
// (restart, yoyo, incremental, infinite), relative ends and a completion callback. Scaled time unless
// asked otherwise. A tween whose target is destroyed dies silently; a deactivated target keeps its tweens.
#pragma once

#include "platform/object/Object.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace cretacea {

struct TimeState;

enum class LoopType { Restart, Yoyo, Incremental };

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // loops: total number of plays; -1 repeats forever.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is added to the start value.
  TweenHandle& SetRelative(bool relative = true);
  // Runs in unscaled time (goes on while the time scale is 0).
  TweenHandle& SetUnscaled(bool unscaled = true);
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);

  void Pause();
  void Play();
  // Stops the tween where it is; with complete, jumps to the end and runs the completion first.
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsPlaying() const;
  // Elapsed share of the whole tween (all loops; infinite loops: of the current loop), 0 to 1.
  float ElapsedPercentage() const;
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  uint64_t id_ = 0;
};

class TweenManager {
 public:
  struct Tween {
    uint64_t id = 0;
    ObjectId target;
    bool hasTarget = false;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool started = false;
    bool delayDone = false;
    int64_t createdFrame = 0;
    double delayElapsed = 0;
    double loopElapsed = 0;
    int completedLoops = 0;
    std::function<std::function<void(double, int)>(bool)> setup;  // reads the start value
    std::function<void(double eased, int loop)> apply;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
  };

  explicit TweenManager(const TimeState& time);
  static TweenManager& Current();

  // A tween of any value: `setup` is called when the tween starts (after its delay) with the relative
  // flag and must return the function that applies an eased progress for a loop index.
  TweenHandle Add(ObjectId target, float duration,
                  std::function<std::function<void(double, int)>(bool relative)> setup);
  Tween* Find(uint64_t id);
  void Update();
  void KillAll();
  void KillTarget(ObjectId target, bool complete = false);
  size_t ActiveCount() const;

 private:
  void Complete(Tween& t);
  void Advance(Tween& t, double dt);
  const TimeState& time_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::unordered_map<uint64_t, Tween*> byId_;
  int depth_ = 0;
};

}  // namespace cretacea
