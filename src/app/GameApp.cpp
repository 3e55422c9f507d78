// Game start-up: services, the first scene, then the window loop or the headless run with its report.
#include "app/GameApp.h"

#include "app/ScreenshotRun.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/DateText.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/data/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/PrefsService.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/Scenes.h"
#include "visitors/CarSeatingController.h"
#include "visitors/Guest.h"
#if CRETACEA_HAS_WINDOW
#include "app/window/WindowRun.h"
#endif

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace cretacea {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
// The exit code of a run whose progress did not reach the saved game.
constexpr int kExitNotSaved = 3;

// What the park's bus tells of the run; listened to once the park has cleared the bus at its start.
struct RunCounts {
  int carsIn = 0;
  int carsOut = 0;
  int entranceTickets = 0;
  // Tickets bought at each attraction: one per rider.
  std::map<std::string, int> riders;
  std::vector<ListenerId> listeners;

  void Listen() {
    MessageBus& bus = MessageBus::Current();
    listeners.push_back(bus.AddListener(ConstString::CarIn, [this](const Message&) { ++carsIn; }));
    listeners.push_back(bus.AddListener(ConstString::CarOut, [this](const Message&) { ++carsOut; }));
    listeners.push_back(bus.AddListener(ConstString::BuyTicket + ToString(ConstructionType::ENTRANCE_TICKETS),
                                        [this](const Message&) { ++entranceTickets; }));
    for (ConstructionType type :
         {ConstructionType::ROLLER_COASTER, ConstructionType::WHEEL, ConstructionType::BALLOON,
          ConstructionType::CINEMA, ConstructionType::GROUND_FERRIS, ConstructionType::RIVER_GAME,
          ConstructionType::UpDownGame, ConstructionType::HILL_TRACK, ConstructionType::WATER_DINO}) {
      const std::string name = ToString(type);
      listeners.push_back(
          bus.AddListener(ConstString::BuyTicket + name, [this, name](const Message&) { ++riders[name]; }));
    }
  }
  // The counts live only as long as the run.
  ~RunCounts() {
    for (ListenerId id : listeners) MessageBus::Current().RemoveListener(id);
  }
};

// Visits made with the pooled objects of type T: every time one is taken from its pool its visit count
// rises, so the sum over all of them is the number of visits so far.
template <class T>
long Visits() {
  long n = 0;
  for (T* c : World::Current().FindObjectsOfType<T>(true)) n += static_cast<long>(c->gameObject()->visitSerial());
  return n;
}

int RunHeadless(const AppOptions& opts) {
  Engine& engine = Engine::Get();
  engine.scenes().LoadSceneNow(FirstScene());
  HeadlessHost host(kHeadlessFrame);
  double startMoney = 0;
  // What the park earned while the game was closed, as the offer for the time away will hold it.
  double offlineEarnings = 0;
  bool cameBack = false;
  long frames = std::lround(opts.gameSeconds / kHeadlessFrame);
  if (double(frames) * kHeadlessFrame + 1e-9 < opts.gameSeconds) ++frames;
  RunCounts counts;
  bool listening = false;
  for (long i = 0; i < frames; ++i) {
    host.Step();
    if (!listening && engine.scenes().activeScene() == "Backup") {
      counts.Listen();
      listening = true;
      startMoney = GameDataManager::totalMoney();
      cameBack = DateText::Parse(GameDataManager::timeExitApp()).has_value();
      if (cameBack) offlineEarnings = EconomyManager::CalculationIncomeExitGame();
    }
  }
  // Counted before leaving: leaving the game saves like a phone app that is closed.
  const long visitors = Visits<Guest>();
  const long cars = Visits<CarSeatingController>();
  ObjectPool* pool = ObjectPool::Current();
  const long inPark = pool && pool->HasPool("Guest") ? pool->SpawnedCount("Guest") : 0;
  const long carsOnRoad = pool && pool->HasPool("Car") ? pool->SpawnedCount("Car") : 0;
  const double money = GameDataManager::totalMoney();
  host.Pause(true);
  host.Quit();
  fmt::print("Cretacea headless run\n");
  fmt::print("  frames: {}\n", engine.time().frameCount);
  fmt::print("  game time: {:.2f} s\n", engine.time().time);
  fmt::print("  scene: {}\n", engine.scenes().activeScene());
  fmt::print("  money: {:.2f} (start {:.2f})\n", money, startMoney);
  if (cameBack) fmt::print("  earned while closed: {:.2f} (not paid: there is no offer for it yet)\n", offlineEarnings);
  fmt::print("  visitors: {} arrived, {} paid at the entrance, {} left, {} in the park\n", visitors,
             counts.entranceTickets, visitors - inPark, inPark);
  fmt::print("  cars: {} arrived, {} parked, {} backed out, {} on the road or parked\n", cars, counts.carsIn,
             counts.carsOut, carsOnRoad);
  for (const auto& [name, n] : counts.riders) fmt::print("  riders: {} {}\n", name, n);
  return 0;
}

// The window where one can be opened; false (nothing played) without a display or a window build.
bool RunWindowed(const AppOptions& opts, int& code) {
#if CRETACEA_HAS_WINDOW
  return RunInWindow(opts, code);
#else
  return false;
#endif
}

}  // namespace

int RunGame(const AppOptions& opts) {
  std::filesystem::path dataDir = opts.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(opts.dataDir);
  auto prefs = SqlitePrefs::Open(dataDir / kPrefsFileName);
  PrefsService::SetCurrent(prefs.get());
  Random::Default().Seed(opts.seed);

  int code = 0;
  bool windowed = false;
  try {
    // The texts are read before the first scene, so a damaged table stops the game at once, named.
    Localization::Load();
    RegisterScenes();
    if (!opts.screenshot.empty()) {
      code = RunScreenshot(opts);
    } else if (!opts.headless && RunWindowed(opts, code)) {
      // Played in the window until it was closed; its HUD told of any save that failed.
      windowed = true;
    } else {
      code = RunHeadless(opts);
    }
  } catch (const DataError& e) {
    // Bad authored data stops the game with the file and field at fault.
    fmt::print(stderr, "error: {}\n", e.what());
    code = 2;
  }
  prefs->Flush();
  // A run without a window that lost progress must not look like a good one to whoever started it.
  if (!windowed && prefs->failedSaves() > 0) {
    const std::string why = prefs->SaveProblem();
    fmt::print(stderr, "error: progress was not saved: {} of this run's saves failed{}{}\n", prefs->failedSaves(),
               why.empty() ? "" : "; ", why);
    if (code == 0) code = kExitNotSaved;
  }
  Engine::Reset();
  PrefsService::SetCurrent(nullptr);
  return code;
}

}  // namespace cretacea
