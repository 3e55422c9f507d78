// Game start-up: services, the first scene, then the window loop or the headless run with its report.
#include "app/GameApp.h"

#include "app/ScreenshotRun.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/DateText.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "core/NumberText.h"
#include "platform/bus/MessageBus.h"
#include "platform/data/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/QuitSignals.h"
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
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <map>
#include <string>
#include <vector>

namespace cretacea {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
// The car park tells when a parked car starts backing out of its place (a car from the basement drives
// straight out and never does).
const char* const kCarStartBackwardEvent = "CarStartBackwardEvent";
// The exit code of a run whose progress did not reach the saved game.
constexpr int kExitNotSaved = 3;

// What the park's bus tells of the run; listened to once the park has cleared the bus at its start.
struct RunCounts {
  int carsIn = 0;
  int carsBackedOut = 0;
  // Visitors who went home: each visit that ended with the visitor given back to its pool.
  long visitorsLeft = 0;
  std::map<const GameObject*, bool> guestOut;
  int entranceTickets = 0;
  // Tickets bought at each attraction: one per rider.
  std::map<std::string, int> riders;
  std::vector<ListenerId> listeners;

  void Listen() {
    MessageBus& bus = MessageBus::Current();
    listeners.push_back(bus.AddListener(ConstString::CarIn, [this](const Message&) { ++carsIn; }));
    listeners.push_back(bus.AddListener(kCarStartBackwardEvent, [this](const Message&) { ++carsBackedOut; }));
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
  // Watched every frame: a visitor has left when its object goes back to the pool.
  void WatchVisitors(const ObjectPool* pool) {
    if (!pool) return;
    for (Guest* g : World::Current().FindObjectsOfType<Guest>(true)) {
      const bool spawned = pool->IsSpawned(g->gameObject());
      bool& was = guestOut[g->gameObject()];
      if (was && !spawned) ++visitorsLeft;
      was = spawned;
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

// The money the store holds (what the next start reads), or nothing when it holds none it can read.
std::optional<double> StoredMoney() {
  Prefs& prefs = PrefsService::Current();
  if (!prefs.HasKey(ConstString::TotalMoney)) return std::nullopt;
  return NumberText::Parse(prefs.GetString(ConstString::TotalMoney));
}

std::string MoneyText(std::optional<double> money) { return money ? fmt::format("{:.2f}", *money) : "none stored"; }

int RunHeadless(const AppOptions& opts) {
  Engine& engine = Engine::Get();
  // The report tells what the store held before and after the run, whether or not the park was reached.
  const std::optional<double> startMoney = StoredMoney();
  // Only a game that was left before has time away (a first start takes "now" as its time of leaving).
  const bool leftBefore = PrefsService::Current().HasKey(ConstString::TimeExitApp);
  engine.scenes().LoadSceneNow(FirstScene());
  HeadlessHost host(kHeadlessFrame);
  // What the park earned while the game was closed, as the offer for the time away will hold it.
  double offlineEarnings = 0;
  bool cameBack = false;
  const long frames = FramesFor(opts.gameSeconds, kHeadlessFrame);
  RunCounts counts;
  bool listening = false;
  // A quit asked by the system ends the run between frames, and the run leaves as it always does.
  for (long i = 0; i < frames && !QuitSignals::Requested(); ++i) {
    host.Step();
    if (!listening && engine.scenes().activeScene() == "Backup") {
      counts.Listen();
      listening = true;
      cameBack = leftBefore && DateText::Parse(GameDataManager::timeExitApp()).has_value();
      if (cameBack) offlineEarnings = EconomyManager::CalculationIncomeExitGame();
    }
    if (listening) counts.WatchVisitors(ObjectPool::Current());
  }
  // Counted before leaving: leaving the game saves like a phone app that is closed.
  const long visitors = Visits<Guest>();
  const long cars = Visits<CarSeatingController>();
  ObjectPool* pool = ObjectPool::Current();
  const long inPark = pool && pool->HasPool("Guest") ? pool->SpawnedCount("Guest") : 0;
  const long carsOnRoad = pool && pool->HasPool("Car") ? pool->SpawnedCount("Car") : 0;
  host.Pause(true);
  host.Quit();
  const std::optional<double> money = StoredMoney();
  fmt::print("Cretacea headless run\n");
  fmt::print("  frames: {}\n", engine.time().frameCount);
  fmt::print("  game time: {:.2f} s\n", engine.time().time);
  fmt::print("  scene: {}\n", engine.scenes().activeScene());
  if (QuitSignals::Requested()) fmt::print("  stopped by {}\n", QuitSignals::Name(QuitSignals::Signal()));
  fmt::print("  money: {} (start {})\n", MoneyText(money), MoneyText(startMoney));
  if (cameBack) fmt::print("  earned while closed: {:.2f} (not paid: there is no offer for it yet)\n", offlineEarnings);
  fmt::print("  visitors: {} arrived, {} paid at the entrance, {} left, {} in the park\n", visitors,
             counts.entranceTickets, counts.visitorsLeft, inPark);
  fmt::print("  cars: {} arrived, {} parked, {} backed out, {} on the road or parked\n", cars, counts.carsIn,
             counts.carsBackedOut, carsOnRoad);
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

std::string CheckGameSeconds(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  const bool number = !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
  if (number && value >= 0.0 && value <= kMaxGameSeconds) return {};
  // The value is echoed back short: a mistyped argument can be anything.
  const std::string shown = text.size() > 24 ? text.substr(0, 24) + "..." : text;
  return fmt::format("must be a number of seconds from 0 to {:.0f} (a year of game time), not \"{}\"", kMaxGameSeconds,
                     shown);
}

long FramesFor(double seconds, double frame) {
  if (!(seconds > 0.0) || !(frame > 0.0)) return 0;
  // Far past a year at any frame step, and still a whole number a long holds.
  long frames = std::lround(std::min(seconds / frame, 1e15));
  if (double(frames) * frame + 1e-9 < seconds) ++frames;
  return std::max(frames, 1L);
}

int RunGame(const AppOptions& opts) {
  std::filesystem::path dataDir = opts.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(opts.dataDir);
  auto prefs = SqlitePrefs::Open(dataDir / kPrefsFileName);
  PrefsService::SetCurrent(prefs.get());
  Random::Default().Seed(opts.seed);

  // The system's quit requests (a shutdown, Ctrl-C, a closed terminal) leave the game as its window's
  // close does: paused, saved and flushed.
  QuitSignals::Install();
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
