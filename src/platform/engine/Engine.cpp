// Engine lifetime and the frame order.
#include "platform/engine/Engine.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace cretacea {
namespace {
// Holds the process-wide engine and fixes the order in which its services are built, stepped and
// torn down. Get() returns the engine being built or in use, else makes one in the slot. Reset()
// empties that slot, runs the registered resets, reseeds the random generator and builds a new
// engine. Step() moves the clock first, so the phases after it read the new time. The two hook
// lists live outside the engine and so outlast it.
std::unique_ptr<Engine>& Slot() {
  static std::unique_ptr<Engine> engine;
  return engine;
}
// A function-local static, so static initializers in other source files can register in whatever
// order they run.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
std::vector<std::function<void()>>& LayoutSteps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}
// The engine being built, running or torn down; hooks that run during teardown still reach it.
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine() {
  // Set first, so that a Get() made while the services are built finds this engine instead of
  // starting another.
  gCurrent = this;
  scheduler_ = std::make_unique<Scheduler>(time_);
  bus_ = std::make_unique<MessageBus>(*scheduler_);
  tweens_ = std::make_unique<TweenManager>(time_);
  world_ = std::make_unique<World>();
  scenes_ = std::make_unique<SceneManager>();
  Wire();
}

Engine::~Engine() {
  // Objects first (their destroy steps still reach the bus and the scheduler), then the services.
  world_->DestroyAll();
  world_.reset();
  tweens_.reset();
  // The bus was built on the scheduler, so it goes before it.
  bus_.reset();
  scheduler_.reset();
  scenes_.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

void Engine::Wire() {
  // Switching a component off ends its routines but keeps its timers and bus listeners;
  // destruction below drops those too.
  world_->onComponentDeactivated = [this](Component* c) { scheduler_->StopHost(c->Id()); };
  world_->onComponentDestroyed = [this](Component* c) {
    scheduler_->StopHost(c->Id());
    scheduler_->CancelTimers(c->Id());
    bus_->RemoveOwner(c->Id());
  };
}

Engine& Engine::Get() {
  if (gCurrent) return *gCurrent;
  auto& e = Slot();
  if (!e) e = std::make_unique<Engine>();
  return *e;
}

void Engine::Reset() {
  auto& e = Slot();
  if (e) {
    // Keep the engine reachable while its objects are torn down.
    e->world_->DestroyAll();
    e->tweens_->KillAll();
    e.reset();
  }
  for (auto& r : Resets()) r();
  Random::Default().Seed(Random::kDefaultSeed);
  Get();
}

void Engine::OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Engine::OnFrameLayout(std::function<void()> step) { LayoutSteps().push_back(std::move(step)); }

void Engine::Step(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = unscaledDt;
  // With a time scale of 0.5, a step of 0.1 s adds 0.05 to the game time and 0.1 to the unscaled
  // time.
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.unscaledTime += unscaledDt;
  time_.realtime += unscaledDt;
  time_.time += time_.deltaTime;

  world_->RunStarts();
  world_->RunUpdates();
  scheduler_->RunFramePhase();
  tweens_->Update();
  world_->RunLateUpdates();
  for (auto& step : LayoutSteps()) step();
  scheduler_->RunEndOfFramePhase();
  world_->FlushDestroyQueue();
  scenes_->ActivatePending();
}

void Engine::SendApplicationPause(bool paused) { world_->SendApplicationPause(paused); }
void Engine::SendApplicationFocus(bool focused) { world_->SendApplicationFocus(focused); }
void Engine::SendApplicationQuit() { world_->SendApplicationQuit(); }

}  // namespace cretacea
