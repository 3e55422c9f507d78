// Engine hot paths: one frame with many updating components plus live routines and tweens; a bus send.
#include "platform/bus/MessageBus.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

namespace cretacea {
namespace {

// Drifts along x and jumps back to -10 once past 10, so the component has a transform to write in
// each frame however long the run lasts.
class Mover final : public Component {
 public:
  void Update() override {
    Vec3 p = transform()->localPosition();
    p.x += speed * Time::deltaTime();
    if (p.x > 10.f) p.x = -10.f;
    transform()->SetLocalPosition(p);
  }
  float speed = 1.f;
};

// The loop has no end: each resumption adds one through n and waits again, so the int behind n has
// to outlive the engine steps that resume it.
Routine Ticker(int* n) {
  while (true) {
    ++*n;
    co_await Seconds(0.25);
  }
}

void BuildPark(int components, int routinesAndTweens, int* ticks) {
  Log::SetPrinting(false);
  Engine::Reset();
  for (int i = 0; i < components; ++i) CreateObject("M")->AddComponent<Mover>();
  // The count is split in half: 2000 gives 1000 routines and 1000 tweens.
  for (int i = 0; i < routinesAndTweens / 2; ++i) StartDispatcherRoutine(Ticker(ticks));
  for (int i = 0; i < routinesAndTweens / 2; ++i) {
    GameObject* go = CreateObject("T");
    Tweens::Move(go->transform(), {5, 0, 0}, 2.f).SetLoops(-1, LoopType::Yoyo);
  }
  // One step ahead of the caller's timed loop, so the first frame of the new objects is not
  // measured.
  Engine::Get().Step(1.0 / 60.0);
}

void BM_FrameStep(benchmark::State& state) {
  int ticks = 0;
  BuildPark(static_cast<int>(state.range(0)), 2000, &ticks);
  Engine& e = Engine::Get();
  for (auto _ : state) e.Step(1.0 / 60.0);
  state.counters["components"] = static_cast<double>(state.range(0));
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_BusSendTenListeners(benchmark::State& state) {
  Log::SetPrinting(false);
  Engine::Reset();
  MessageBus& bus = MessageBus::Current();
  int sum = 0;
  // Each listener adds the message's 1, so one send raises sum by 10.
  for (int i = 0; i < 10; ++i)
    bus.AddListener("EventTotalMoneyChange", [&sum](const Message& m) { sum += m.GetInt().value_or(0); });
  for (auto _ : state) bus.Send("EventTotalMoneyChange", 1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_BusSendTenListeners)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace cretacea

BENCHMARK_MAIN();
