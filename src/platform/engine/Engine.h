// The running engine: world, time, routines, bus, tweens, scenes, and the frame step that ties them.
#pragma once

#include "platform/bus/MessageBus.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace cretacea {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The process's engine (made on first use).
  static Engine& Get();
  // Tears the engine down (every object, routine, listener) and starts a fresh one. Process-wide
  // game state registered with OnReset is reset too.
  static void Reset();
  // Registers a reset of process-wide state, run by Reset().
  static void OnReset(std::function<void()> reset);
  // Registers a step run every frame after the late updates and before the end-of-frame waits (the
  // interface's layout pass); process-wide, kept across resets.
  static void OnFrameLayout(std::function<void()> step);

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  Scheduler& scheduler() { return *scheduler_; }
  MessageBus& bus() { return *bus_; }
  TweenManager& tweens() { return *tweens_; }
  SceneManager& scenes() { return *scenes_; }

  // One frame of `unscaledDt` seconds of host time: starts, updates, routines and timers, tweens,
  // late updates, the layout steps, end-of-frame waits, the destroy queue, then a pending scene activation.
  void Step(double unscaledDt);
  // Only real time moves (the host's clock), e.g. between frames in a window.
  void AdvanceRealtime(double seconds) { time_.realtime += seconds; }

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

 private:
  void Wire();
  TimeState time_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<MessageBus> bus_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
};

}  // namespace cretacea
