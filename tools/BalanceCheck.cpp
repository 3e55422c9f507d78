// The balance check: a new player's purchases, timed with the economy's own formulas and the data store.
#include "tools/BalanceCheck.h"

#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "core/NumberText.h"
#include "core/StoredKey.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <optional>

namespace cretacea {
namespace {

// The first run's tutorial: nine taps on the roller coaster's ticket price, one parking level, the radio
// campaign (free, but its button must be affordable; the tutorial adds 1150 first and takes 500 when the
// popup closes), one more entrance booth, then the first new attraction as soon as the money covers it.
constexpr int kTutorialTicketTaps = 9;
constexpr double kTutorialCampaignGift = 1150;
constexpr double kTutorialPopupCloseCost = 500;
constexpr int kTutorialCampaign = 1;
constexpr size_t kFirstNewAttraction = 1;

// The targets of a new player, in seconds of play from the new game.
constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kTutorialUpgradesBy = 30;
constexpr double kFirstAttractionFrom = 1 * kMinute;
constexpr double kFirstAttractionBy = 15 * kMinute;
constexpr double kSecondIslandFrom = 1 * kHour;
constexpr double kSecondIslandBy = 8 * kHour;

// A path that gets nowhere is cut off after this much play.
constexpr double kGiveUpSeconds = 1000 * kHour;
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Purchase {
  std::string what;
  double price = 0;
  bool milestone = false;
  std::function<void()> apply;
  std::function<void()> undo;
};

// The game's money text from 1000 up; below it whole amounts (cents under 10), without float noise.
std::string Money(double amount) {
  if (amount >= 1000) return EconomyManager::ConvertToFormatCurrency(amount);
  return amount < 10 ? fmt::format("{:.2f}", amount) : fmt::format("{:.0f}", amount);
}

std::string Clock(double seconds) {
  if (seconds < 0 || !std::isfinite(seconds)) return "never";
  auto s = static_cast<long long>(std::llround(seconds));
  return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

std::string Span(double seconds) {
  if (seconds < kMinute) return fmt::format("{:.0f} s", seconds);
  if (seconds < kHour) return fmt::format("{:.0f} min", seconds / kMinute);
  return fmt::format("{:.0f} h", seconds / kHour);
}

// Seconds until `money` reaches `price` at `perSecond`.
double Wait(double price, double money, double perSecond) {
  if (money >= price) return 0;
  return perSecond > 0 ? (price - money) / perSecond : kNever;
}

class Player {
 public:
  explicit Player(BalanceReport& report) : report_(report) {}

  void Play() {
    money_ = GameDataManager::totalMoney();
    // Without figures a car brings the fewest visitors it can.
    visitorsPerCar_ = EconomyManager::GetAmountUserInCar();
    PlayTutorial();
    const auto& islands = GameDataManager::Assets().islandData->lstIslandData;
    while (GameDataManager::currentAmountIsland() < static_cast<int>(islands.size()) && time_ < kGiveUpSeconds) {
      if (!PlayIsland()) break;
    }
  }

  double tutorialDone = -1;
  double firstAttraction = -1;
  std::string firstAttractionNote;

 private:
  int Island() const { return GameDataManager::currentAmountIsland() - 1; }

  // The income the park earns now. The entrance lets through what both its booths and the arriving cars
  // allow; a ride seats at most the visitors standing in its queue, and each visitor rides each built
  // attraction once, so no ride takes more riders per minute than the park takes visitors.
  BalanceIncome Income() const {
    BalanceIncome in;
    double cars = 60.0 / static_cast<double>(EconomyManager::GetTimeSpawnCar());
    double flow = std::min(static_cast<double>(EconomyManager::CalculatorTotalVisitorInMin()), cars * visitorsPerCar_);
    in.entrance = EconomyManager::CalculatorIncomeEntranceTicket() * flow;
    for (const GameInParkData* d : GameDataManager::GetListGameInParkActive()) {
      double riders = EconomyManager::GetCapacityConstruction(*d);
      int seats = GameDataManager::GetAmountSeatConstruction(d->constructionType);
      int queue = GameDataManager::GetAmountQueueConstruction(d->constructionType);
      if (seats > queue && seats > 0) riders *= static_cast<double>(queue) / seats;
      in.rides += EconomyManager::CalculatorIncomeGameInPark(*d) * std::min(riders, flow);
    }
    in.carPark = EconomyManager::CalculatorIncomeCarParking() * 60.0;
    // The pile by the path fills every second from the park's income per minute, whether it is shown or
    // not, and pays all of it when tapped or when it collects itself.
    in.pile = EconomyManager::CalculatorSushiIncome() * 60.0;
    return in;
  }

  double PerSecond() const { return Income().Total() / 60.0; }

  // Waits until the money covers the price, then pays it (unless it only has to be affordable).
  bool Buy(const Purchase& p, bool charged = true) {
    BalanceIncome in = Income();
    double wait = Wait(p.price, money_, in.Total() / 60.0);
    if (!std::isfinite(wait)) return false;
    time_ += wait;
    money_ = std::max(money_, p.price);
    if (charged) money_ -= p.price;
    if (p.apply) p.apply();
    report_.steps.push_back({Island(), p.what, p.price, in, wait, time_, p.milestone, charged});
    return true;
  }

  static bool Unlocked(ConstructionType type) {
    for (const auto& game : GameDataManager::LstGameInParkAvailable)
      if (game.constructionType == type) return true;
    return false;
  }

  // --- The purchases a popup offers ------------------------------------------------------------------

  static Purchase Build(const GameInParkData& d) {
    ConstructionType type = d.constructionType;
    return {fmt::format("build {}", ToString(type)), NumberText::Parse(d.priceBuilding).value_or(0), true,
            [type] { GameDataManager::SetStateBuildNewGame(type); },
            [type] { PrefsService::Current().SetInt(StoredKey::ForType(ConstString::IsGameBuiled, type), 0); }};
  }

  static Purchase TicketPrice(const GameInParkData& d) {
    ConstructionType type = d.constructionType;
    int level = GameDataManager::GetLevelTicketPriceGame(type);
    return {fmt::format("{} ticket price, level {} to {}", ToString(type), level + 1, level + 2),
            EconomyManager::CalculatorCostTicketGameInPark(d), false,
            [type, level] { GameDataManager::SetLevelTicketPriceConstruction(type, level + 1); },
            [type, level] { GameDataManager::SetLevelTicketPriceConstruction(type, level); }};
  }

  // More seats, with the queue slots they need: a ride seats only the visitors standing in its queue.
  static Purchase Seats(const GameInParkData& d) {
    ConstructionType type = d.constructionType;
    int level = GameDataManager::GetLevelSeatConstruction(type);
    int seats = GameDataManager::GetAmountSeatConstruction(type) + d.amountSeatsUpgrade;
    double price = EconomyManager::CalculatorSeatsPrice(type, level);
    int queueLevel = GameDataManager::GetLevelQueueConstruction(type);
    int queue = GameDataManager::GetAmountQueueConstruction(type);
    int queueTo = queueLevel;
    if (d.amountQueueUpgrade > 0) {
      for (int q = queue; q < seats; q += d.amountQueueUpgrade) {
        std::optional<double> slot = EconomyManager::CalculatorQueuesPrice(type, queueTo);
        if (!slot) break;
        price += *slot;
        ++queueTo;
      }
    }
    std::string what = fmt::format("{} seats {} to {}", ToString(type), seats - d.amountSeatsUpgrade, seats);
    if (queueTo > queueLevel)
      what += fmt::format(", queue {} to {}", queue, queue + (queueTo - queueLevel) * d.amountQueueUpgrade);
    return {what, price, false,
            [type, level, queueTo] {
              GameDataManager::SetLevelSeatConstruction(type, level + 1);
              GameDataManager::SetLevelQueueConstruction(type, queueTo);
            },
            [type, level, queueLevel] {
              GameDataManager::SetLevelSeatConstruction(type, level);
              GameDataManager::SetLevelQueueConstruction(type, queueLevel);
            }};
  }

  static std::optional<Purchase> Queue(const GameInParkData& d) {
    ConstructionType type = d.constructionType;
    int level = GameDataManager::GetLevelQueueConstruction(type);
    std::optional<double> price = EconomyManager::CalculatorQueuesPrice(type, level);
    if (!price) return std::nullopt;
    int queue = GameDataManager::GetAmountQueueConstruction(type);
    return Purchase{fmt::format("{} queue {} to {}", ToString(type), queue, queue + d.amountQueueUpgrade), *price,
                    false, [type, level] { GameDataManager::SetLevelQueueConstruction(type, level + 1); },
                    [type, level] { GameDataManager::SetLevelQueueConstruction(type, level); }};
  }

  static std::optional<Purchase> Booth() {
    const ListTicketBuildingData& data = GameDataManager::Assets().ticketBuildingData;
    int count = GameDataManager::currentAmountEntranceTicket();
    if (count >= data.maxLineTicketEntrance || count >= static_cast<int>(data.lstTicketBuilding.size()))
      return std::nullopt;
    return Purchase{fmt::format("entrance booth {}", count + 1),
                    data.lstTicketBuilding[static_cast<size_t>(count)].PriceBuild, true,
                    [count] { GameDataManager::SetCurrentAmountEntranceTicket(count + 1); },
                    [count] { GameDataManager::SetCurrentAmountEntranceTicket(count); }};
  }

  static std::optional<Purchase> CheckIn(int booth) {
    const auto& booths = GameDataManager::Assets().ticketBuildingData->lstTicketBuilding;
    int level = GameDataManager::GetLevelEntranceTicket(booth);
    std::optional<double> price = EconomyManager::CalculatorCostTicketEntrance(booth);
    if (booth >= static_cast<int>(booths.size()) || level >= booths[static_cast<size_t>(booth)].MaxLevel - 1 || !price)
      return std::nullopt;
    return Purchase{fmt::format("entrance booth {} check-in, level {} to {}", booth + 1, level + 1, level + 2), *price,
                    false, [booth, level] { GameDataManager::SetLevelEntranceTicket(booth, level + 1); },
                    [booth, level] { GameDataManager::SetLevelEntranceTicket(booth, level); }};
  }

  static std::optional<Purchase> Parking() {
    const CarParkContent& data = GameDataManager::Assets().carParkContent;
    int level = GameDataManager::currentLevelParkSpacing();
    std::optional<double> price = EconomyManager::CalculatorCarParkSpacingPrice();
    if (level + 2 > static_cast<int>(data.lstCarEntranceDataUpgrade.size()) || !price) return std::nullopt;
    return Purchase{fmt::format("car park level {} to {} ({} cars/min)", level + 1, level + 2,
                                data.lstCarEntranceDataUpgrade[static_cast<size_t>(level + 1)]),
                    *price, false, [level] { GameDataManager::SetCurrentLevelParkSpacing(level + 1); },
                    [level] { GameDataManager::SetCurrentLevelParkSpacing(level); }};
  }

  // Two purchases made together: one alone may bring no visitor when the other is what holds them back.
  static Purchase Together(Purchase a, Purchase b) {
    auto applyA = a.apply, undoA = a.undo, applyB = b.apply, undoB = b.undo;
    return {a.what + ", with " + b.what, a.price + b.price, a.milestone || b.milestone,
            [applyA, applyB] {
              applyA();
              applyB();
            },
            [undoA, undoB] {
              undoB();
              undoA();
            }};
  }

  static std::vector<Purchase> Offers() {
    std::vector<Purchase> out;
    const GameDataAssets& data = GameDataManager::Assets();
    for (const GameInParkData& d : data.lstGameInParkData->lstGameInParkContentData) {
      ConstructionType type = d.constructionType;
      if (!GameDataManager::IsGameBuilded(type)) {
        if (Unlocked(type)) out.push_back(Build(d));
        continue;
      }
      int level = GameDataManager::GetLevelTicketPriceGame(type);
      const auto& milestones = d.multiplierData.lstLevelDevelopment;
      if (!milestones.empty() && level + 1 < milestones.back()) out.push_back(TicketPrice(d));
      int seat = GameDataManager::GetLevelSeatConstruction(type);
      const auto& seats = d.LevelUpgradeData.lstPriceUpgradeSeatsData;
      if (seat < static_cast<int>(seats.size()) && level + 1 >= seats[static_cast<size_t>(seat)].level)
        out.push_back(Seats(d));
      if (auto q = Queue(d)) out.push_back(*q);
    }
    // The cars bring the visitors and the booths let them in: the player raises both together.
    std::optional<Purchase> booth = Booth();
    std::optional<Purchase> parking = Parking();
    if (booth) out.push_back(*booth);
    if (parking) out.push_back(*parking);
    if (booth && parking) out.push_back(Together(*parking, *booth));
    for (int b = 0; b < GameDataManager::currentAmountEntranceTicket(); ++b)
      if (auto c = CheckIn(b)) out.push_back(*c);
    if (!GameDataManager::isUpgradeSecurityCamera())
      out.push_back({"security camera", data.carParkContent->securityCameraPrice, true,
                     [] { GameDataManager::SetIsUpgradeSecurityCamera(true); },
                     [] { GameDataManager::SetIsUpgradeSecurityCamera(false); }});
    if (!GameDataManager::isUpgradeSecurityGuard())
      out.push_back({"security guard", data.carParkContent->guardCameraPrice, true,
                     [] { GameDataManager::SetIsUpgradeSecurityGuard(true); },
                     [] { GameDataManager::SetIsUpgradeSecurityGuard(false); }});
    return out;
  }

  // --- The path --------------------------------------------------------------------------------------

  void PlayTutorial() {
    const GameInParkData* coaster =
        GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType::ROLLER_COASTER);
    if (!coaster) return;
    for (int tap = 0; tap < kTutorialTicketTaps; ++tap) {
      Purchase p = TicketPrice(*coaster);
      p.milestone = true;
      if (!Buy(p)) return;
    }
    if (auto p = Parking()) {
      p->milestone = true;
      if (!Buy(*p)) return;
    }
    money_ += kTutorialCampaignGift;
    // The campaign's button is priced at the park's income per minute; a full car park prices it highest.
    Common::AmountCarOccupied = GameDataManager::GetAmountCarSpacing();
    double campaign = EconomyManager::CalculatorIncomeInMinutesAllConstruction() * (kTutorialCampaign + 1);
    Common::AmountCarOccupied = 0;
    if (!Buy({fmt::format("radio campaign (the tutorial adds {} first, takes {} after)", kTutorialCampaignGift,
                          kTutorialPopupCloseCost),
              campaign,
              true,
              {},
              {}},
             false))
      return;
    money_ -= kTutorialPopupCloseCost;
    if (auto p = Booth()) {
      if (!Buy(*p)) return;
    }
    tutorialDone = time_;

    const auto& games = GameDataManager::Assets().lstGameInParkData->lstGameInParkContentData;
    if (games.size() <= kFirstNewAttraction) {
      firstAttractionNote = "the park lists no second attraction";
      return;
    }
    const GameInParkData& first = games[kFirstNewAttraction];
    if (!Unlocked(first.constructionType)) {
      firstAttractionNote = fmt::format("{} is not unlocked on the first island", ToString(first.constructionType));
      return;
    }
    if (Buy(Build(first))) firstAttraction = time_;
  }

  // Buys what pays for itself soonest while that brings the next island nearer, then the island.
  bool PlayIsland() {
    const auto& islands = GameDataManager::Assets().islandData->lstIslandData;
    int next = GameDataManager::currentAmountIsland();
    const IslandItem& item = islands[static_cast<size_t>(next)];
    double islandPrice = EconomyManager::CalculatorIsLandPrice(item);
    while (time_ < kGiveUpSeconds) {
      double perSecond = PerSecond();
      double islandWait = Wait(islandPrice, money_, perSecond);
      std::optional<Purchase> best;
      double bestPayback = kNever;
      double bestPerSecond = 0;
      for (Purchase& p : Offers()) {
        p.apply();
        double after = PerSecond();
        p.undo();
        double gain = after - perSecond;
        if (gain <= 0) continue;
        double payback = p.price / gain;
        if (payback < bestPayback) {
          bestPayback = payback;
          bestPerSecond = after;
          best = std::move(p);
        }
      }
      if (!best) break;
      double wait = Wait(best->price, money_, perSecond);
      double left = money_ + (std::isfinite(wait) ? wait * perSecond : 0) - best->price;
      double withIt = wait + Wait(islandPrice, std::max(left, 0.0), bestPerSecond);
      if (!(withIt < islandWait)) break;
      Buy(*best);
    }
    Purchase island{fmt::format("island {}", next + 1), islandPrice, true, {}, {}};
    if (!Buy(island)) return false;
    // The purchase: one more island, then the reset that every island purchase runs before the reload.
    GameDataManager::SetCurrentAmountIsland(next + 1);
    GameDataManager::ClearAllStateBuildNewIsLand();
    // The revenue boost starts again with the reloaded park.
    Common::IsBoostRevenue = true;
    money_ = GameDataManager::totalMoney();
    return true;
  }

  BalanceReport& report_;
  double money_ = 0;
  double time_ = 0;
  int visitorsPerCar_ = 2;
};

double IslandTime(const BalanceReport& report, int islandNumber) {
  std::string what = fmt::format("island {}", islandNumber);
  for (const BalanceStep& s : report.steps)
    if (s.what == what) return s.at;
  return -1;
}

}  // namespace

bool BalanceReport::AllMet() const {
  return std::all_of(targets.begin(), targets.end(), [](const BalanceTarget& t) { return t.Met(); });
}

std::string BalanceReport::Table(bool everyStep) const {
  std::string out = "A new game, purchase by purchase (income per minute just before each purchase)\n";
  out += fmt::format("{:>9} {:>6}  {:<64} {:>8} {:>8} {:>8} {:>8} {:>8} {:>9}\n", "time", "island", "purchase",
                     "price", "rides", "entrance", "car park", "pile", "wait");
  int skipped = 0;
  for (const BalanceStep& s : steps) {
    if (!everyStep && !s.milestone) {
      ++skipped;
      continue;
    }
    if (skipped > 0) out += fmt::format("{:>9} {:>6}  ({} more upgrades)\n", "", "", skipped);
    skipped = 0;
    std::string price = s.charged ? Money(s.price) : "(" + Money(s.price) + ")";
    out += fmt::format("{:>9} {:>6}  {:<64} {:>8} {:>8} {:>8} {:>8} {:>8} {:>9}\n", Clock(s.at), s.island + 1, s.what,
                       price, Money(s.income.rides), Money(s.income.entrance), Money(s.income.carPark),
                       Money(s.income.pile), Clock(s.wait));
  }
  out += "\nTargets for a new player (time since the new game)\n";
  for (const BalanceTarget& t : targets)
    out += fmt::format("  {:<64} {:>9}   wanted {} to {}: {}\n", t.name, Clock(t.seconds), Span(t.least), Span(t.most),
                       t.Met() ? "met" : "MISSED");
  return out;
}

BalanceReport BalanceCheck::Run(const GameDataAssets& assets) {
  BalanceReport report;
  MemoryPrefs prefs;
  Engine::Reset();
  PrefsService::SetCurrent(&prefs);
  // The starting money of a later island is drawn; a fixed seed keeps the check repeatable.
  Random::Default().Seed(1);

  // The data store as the park scene makes it: its assets are set before its creation step, which finds an
  // empty store and so starts a new game.
  World::Current().BeginBuild();
  auto* store = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
  static_cast<GameDataAssets&>(*store) = assets;
  CreateObject("EconomyManager")->AddComponent<EconomyManager>();
  World::Current().EndBuild();
  // The revenue boost is on for the whole run.
  Common::IsBoostRevenue = true;

  Player player(report);
  player.Play();

  std::string attraction = "first new attraction";
  if (!player.firstAttractionNote.empty()) attraction += " (" + player.firstAttractionNote + ")";
  report.targets = {
      {"first upgrades: the tutorial's ticket prices, parking and booth", player.tutorialDone, 0, kTutorialUpgradesBy},
      {attraction, player.firstAttraction, kFirstAttractionFrom, kFirstAttractionBy},
      {"second island", IslandTime(report, 2), kSecondIslandFrom, kSecondIslandBy},
  };

  Engine::Reset();
  PrefsService::SetCurrent(nullptr);
  return report;
}

}  // namespace cretacea
