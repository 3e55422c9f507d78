// The whole first island, headless, at its busiest: every attraction bought with its seats and queue at their
// last levels, every booth open at its top level, the car park at its last level, the strongest marketing
// campaign running; wall time per frame and per game second, and the process's peak memory.
#include "core/ConstString.h"
#include "OpenPark.h"
#include "core/ConstructionType.h"
#include "core/GameDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace cretacea {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The busiest levels the park's data authors: the car park's upgrade list, four booths at level 20,
// every attraction's seat and queue upgrades.
constexpr int kCarParkLevel = 9;
constexpr int kBooths = 4;
constexpr int kBoothLevel = 20;
constexpr int kSeatLevel = 4;
constexpr int kQueueLevel = 12;
// The first island's attractions (the two rides the park has no mechanism for stay wild land).
constexpr ConstructionType kAttractions[] = {
    ConstructionType::ROLLER_COASTER, ConstructionType::WHEEL,      ConstructionType::BALLOON,
    ConstructionType::CINEMA,         ConstructionType::GROUND_FERRIS, ConstructionType::RIVER_GAME,
    ConstructionType::UpDownGame,     ConstructionType::HILL_TRACK, ConstructionType::WATER_DINO};
// The campaign that brings the most cars (twice as many).
constexpr int kStrongestCampaign = 3;
// Game time played before measuring: half an hour fills the park to its steady crowd.
constexpr double kWarmUpSeconds = 1800.0;

// The process's peak resident memory in MB (VmHWM), 0 when it cannot be read.
double PeakMemoryMb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
  std::fclose(f);
  return kb / 1024.0;
}

int VisitorsInPark() {
  ObjectPool* pool = ObjectPool::Current();
  return pool && pool->HasPool("Guest") ? pool->SpawnedCount("Guest") : 0;
}

// A fresh engine on an in-memory store raised to the busiest levels, with the park loaded and warmed up.
struct BusyPark {
  MemoryPrefs prefs;
  std::unique_ptr<HeadlessHost> host;

  BusyPark() {
    Log::SetPrinting(false);
    Engine::Reset();
    PrefsService::SetCurrent(&prefs);
    Random::Default().Seed(7);
    prefs.SetInt(ConstString::CurrentParkSpacing, kCarParkLevel);
    prefs.SetInt(ConstString::CurrentAmountEntranceTicket, kBooths);
    prefs.SetInt(ConstString::IsMarketingCampaignRunning, 1);
    prefs.SetInt(ConstString::IdMarketingCampaignRunning, kStrongestCampaign);
    for (int b = 0; b < kBooths; ++b) GameDataManager::SetLevelEntranceTicket(b, kBoothLevel);
    for (ConstructionType type : kAttractions) {
      GameDataManager::SetStateBuildNewGame(type);
      GameDataManager::SetLevelSeatConstruction(type, kSeatLevel);
      GameDataManager::SetLevelQueueConstruction(type, kQueueLevel);
    }
    host = OpenPark(kFrame, kWarmUpSeconds);
  }
  ~BusyPark() {
    host.reset();
    Engine::Reset();
    PrefsService::SetCurrent(nullptr);
  }
};

void Report(benchmark::State& state, double framesPerIteration) {
  const double frames = double(state.iterations()) * framesPerIteration;
  state.counters["visitors"] = VisitorsInPark();
  ObjectPool* pool = ObjectPool::Current();
  state.counters["cars"] = pool && pool->HasPool("Car") ? pool->SpawnedCount("Car") : 0;
  state.counters["parking"] = GameDataManager::GetAmountCarSpacing();
  state.counters["booths"] = GameDataManager::currentAmountEntranceTicket();
  state.counters["frames"] = frames;
  state.counters["game_s_per_wall_s"] = benchmark::Counter(frames * kFrame, benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMemoryMb();
}

// One frame of the busy park.
void BM_ParkFrame(benchmark::State& state) {
  BusyPark park;
  for (auto _ : state) park.host->Step();
  Report(state, 1.0);
}
BENCHMARK(BM_ParkFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One game second of the busy park: 60 frames.
void BM_ParkGameSecond(benchmark::State& state) {
  BusyPark park;
  for (auto _ : state) park.host->Step(60);
  Report(state, 60.0);
}
BENCHMARK(BM_ParkGameSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace cretacea

BENCHMARK_MAIN();
