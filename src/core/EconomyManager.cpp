// The economy's formulas, evaluated on demand from the stored levels and the park's data.
#include "core/EconomyManager.h"

#include "boosts/AdsBoosterData.h"
#include "constructions/CarParkContent.h"
#include "constructions/GameInParkData.h"
#include "constructions/IslandData.h"
#include "constructions/ListTicketBuildingData.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/DateText.h"
#include "core/GameDataManager.h"
#include "core/NumberText.h"
#include "core/StoredKey.h"
#include "platform/clock/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "progression/EpicUpgradeData.h"
#include "ui/ListMarketingCampaignData.h"

#include <array>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <string>

namespace cretacea {
namespace {

// Computes incomes, prices, rewards and speeds afresh at each call from stored levels, asset data
// and boost flags, so a changed level needs no recalculation step. Ticket, parking and attraction
// incomes each pass through the revenue boost and the owned islands, then add up to the income per
// minute. That sum drives the offline earnings, the investor's money, the sushi income and the
// economy state. Bonuses start as stored fragments, which give a level, which gives a percentage.
// The instance holds just two label flags and the offline limit; the static speeds and queue count
// are put back on an engine reset.
const bool kResetRegistered = [] {
  Engine::OnReset(&EconomyManager::ResetProcessState);
  return true;
}();

const GameDataAssets& Data() { return GameDataManager::Assets(); }

// Halves go to the even neighbour (the default rounding mode).
double RoundToDecimals(double value, int decimals) {
  // With 2 decimals, 0.125 becomes 12.5, goes to 12 and returns 0.12, while 0.375 becomes 37.5,
  // goes to 38 and returns 0.38.
  double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

// The bonus of a figure at a level; level 0 is no bonus.
int ValueAtLevel(const EpicData& epic, int level) {
  // Levels count from 1 and the list from 0, hence the shift below. A level past the end of the
  // list gives 0, not the last value.
  if (level < 1 || level > static_cast<int>(epic.lstValue.size())) return 0;
  return epic.lstValue[static_cast<size_t>(level - 1)];
}

// The level that `fragments` reach on a ladder of fragment needs.
int LevelFromFragments(int fragments, const std::vector<int>& steps) {
  // Each step is the cost of one further level, not a running total. With steps 2, 4, 6 and 5
  // fragments, 5 - 2 leaves 3 and 3 - 4 falls below zero at index 1, so the level is 1. Meeting a
  // step exactly counts as reaching it. The sum is 64-bit so that large steps do not overflow.
  long long total = 0;
  for (int s : steps) total += s;
  if (fragments >= total) return static_cast<int>(steps.size());
  long long left = fragments;
  for (size_t i = 0; i < steps.size(); ++i) {
    left -= steps[i];
    if (left < 0) return static_cast<int>(i);
  }
  // Reached only with an empty ladder and a negative count; otherwise the remainder is below zero
  // by the last step.
  return 0;
}

// The first match wins when a type is listed twice. The pointer leads into the given list, so it
// is valid only while that list lives unchanged.
const EpicData* FirstOfType(const std::vector<EpicData>& list, EpicType type) {
  for (const auto& e : list)
    if (e.epicType == type) return &e;
  return nullptr;
}

// The owned islands raise an amount one after another.
double ApplyIslands(double x) {
  // Percentages compound: two islands of 50 turn 100 into 150 and then 225, not 200.
  for (int i = 0; i < GameDataManager::currentAmountIsland(); ++i)
    x = x + x * static_cast<double>(static_cast<float>(EconomyManager::CalculatorMultiplierIsland(i)) / 100.f);
  return x;
}

double ApplyRevenueBoost(double x) {
  if (Common::IsBoostRevenue) x = x * static_cast<double>(Data().adsBoosterData->valueRevenue);
  return x;
}

// Check-ins added by a booth's levels: 0.3 at even steps and 0.2 at odd ones.
float BoothLevelSteps(int level) {
  // Level 3 adds 0.3 + 0.2 + 0.3 = 0.8; level 0 adds nothing.
  float sum = 0.f;
  for (int i = 0; i < level; ++i) sum += (i % 2 == 0) ? 0.3f : 0.2f;
  return sum;
}

// Null for a negative booth or one past the data, so callers must test the result before reading
// prices or times.
const TicketBuildingData* BoothData(int booth) {
  const auto& booths = Data().ticketBuildingData->lstTicketBuilding;
  if (booth < 0 || booth >= static_cast<int>(booths.size())) return nullptr;
  return &booths[static_cast<size_t>(booth)];
}

// The investor's draw: 1 to 100 + the figure bonus, both ends included.
int InvestorRoll() {
  // The upper bound is exclusive: a bonus of 20 gives Range(1, 121), a roll from 1 to 120. The
  // bonus only adds higher rolls; the chance of each single number shrinks a little.
  return Random::Default().Range(1, 101 + EconomyManager::CalculatorEpicValue(EpicType::SERVICE_MRMILLION));
}

// A whole number with "," between groups of three digits. Beyond 15 significant digits a double's
// decimal expansion is binary noise (3e24 would read 2,999,...), so those digits are written as zeros.
std::string GroupedWhole(double whole) {
  double magnitude = std::fabs(whole);
  std::string digits;
  if (magnitude < 1e15) {
    digits = fmt::format("{:.0f}", magnitude);
  } else {
    // One digit before the point and 14 after it make the 15 digits that are kept. For 3e24 the
    // exponent is 24, so 10 zeros are appended to them, giving 25 digits.
    std::string sci = fmt::format("{:.14e}", magnitude);  // "d.dddddddddddddde+XX"
    size_t e = sci.find('e');
    int exponent = std::stoi(sci.substr(e + 1));
    digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    digits.append(static_cast<size_t>(std::max(0, exponent - 14)), '0');
  }
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in where the number of digits still to write is a multiple of three: 12345 gets
    // it before the third digit, as 12,345.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<size_t>(i)];
  }
  return whole < 0 ? "-" + out : out;
}

// The suffix by the amount before rounding; from 1e42 on there is none.
const char* MoneySuffix(double amount) {
  // The bounds must ascend, since the first one above the amount decides. Amounts below 1000 are
  // finished by the caller beforehand, which is why the list starts at thousands.
  struct Suffix {
    double below;
    const char* text;
  };
  static constexpr std::array<Suffix, 13> kSuffixes = {{{1e6, " k"},
                                                        {1e9, " M"},
                                                        {1e12, " B"},
                                                        {1e15, " T"},
                                                        {1e18, " q"},
                                                        {1e21, " Q"},
                                                        {1e24, " s"},
                                                        {1e27, " S"},
                                                        {1e30, " O"},
                                                        {1e33, " N"},
                                                        {1e36, " d"},
                                                        {1e39, " U"},
                                                        {1e42, " D"}}};
  for (const Suffix& s : kSuffixes)
    if (amount < s.below) return s.text;
  return "";
}

SceneSingleton<EconomyManager> s_instance;
}  // namespace

EconomyManager* EconomyManager::Instance() { return s_instance.Get(); }
float EconomyManager::speedHumanDefault = 4.f;
float EconomyManager::speedCarDefault = 10.f;
int EconomyManager::UserInQueue = 0;

// Repeats the initial values given above; a static added there needs its line here too, or its old
// value outlives the reset.
void EconomyManager::ResetProcessState() {
  speedHumanDefault = 4.f;
  speedCarDefault = 10.f;
  UserInQueue = 0;
}

void EconomyManager::Awake() {
  // The first copy to wake is kept across scene loads; a later one destroys its whole object, not
  // just this component.
  if (Instance() && Instance() != this) {
    Destroy(gameObject());
  } else {
    s_instance.Set(this);
    World::Current().DontDestroyOnLoad(gameObject());
  }
  // Runs for a duplicate too, so any copy that wakes empties the queue count.
  UserInQueue = 0;
}

void EconomyManager::Start() {
  isBestProfitSetup = false;
  isLeastProfitSetup = false;
  // Replaces whatever limit the component carried before Start.
  maxTimeReceiveIncomeWhenExitGame = 300.f;
}

// Lets GetStateGameInParkStats hand out each label once more; without this call a label already
// given would not come back.
void EconomyManager::CallbackUpgradeTicket() {
  isBestProfitSetup = false;
  isLeastProfitSetup = false;
}

void EconomyManager::StoreTimeExitApp() {
  // While the offer is open the earlier time must stay stored, because CalculationIncomeExitGame
  // measures from it; a new time would shrink the absence to almost nothing.
  if (Common::PopupAdsOfflineOpen) return;
  GameDataManager::SetTimeExitApp(DateText::Format(WallClock::Current().Now()));
}

// --- Figures -----------------------------------------------------------------------------------------

int EconomyManager::GetFragmentEpic(EpicType type) {
  return GameDataManager::ReadStoredCount(StoredKey::ForEpic(ConstString::EpicFragments, type), 0, 0,
                                         GameDataManager::kStoredCountCap);
}

int EconomyManager::GetFragmentsEpicGame(const GameInParkData& data, EpicType type) {
  // The attraction's type is part of the key, so the same figure collects fragments separately for
  // each attraction.
  return GameDataManager::ReadStoredCount(StoredKey::ForEpic(ConstString::EpicFragments, type, data.constructionType),
                                         0, 0, GameDataManager::kStoredCountCap);
}

void EconomyManager::SetFragmentEpic(EpicType type, const GameInParkData* game, int fragments) {
  // The keys must be built exactly as in the two getters above, or the stored fragments would not
  // be found again.
  std::string key = game ? StoredKey::ForEpic(ConstString::EpicFragments, type, game->constructionType)
                         : StoredKey::ForEpic(ConstString::EpicFragments, type);
  PrefsService::Current().SetInt(key, fragments);
}

int EconomyManager::GetCurrentLevelEpic(const EpicData& epic) {
  return LevelFromFragments(GetFragmentEpic(epic.epicType), epic.lstFragment);
}

int EconomyManager::GetCurrentLevelEpicGame(const GameInParkData& data, const EpicData& epic) {
  return LevelFromFragments(GetFragmentsEpicGame(data, epic.epicType), epic.lstFragment);
}

int EconomyManager::CalculatorEpicValue(EpicType type) {
  // With steps 2, 4 and values 10, 25, 3 stored fragments reach level 1 and give 10, and 6 reach
  // level 2 and give 25. A type without a record gives 0, so callers can put the result straight
  // into a percentage formula.
  const EpicData* e = FirstOfType(Data().epicUpgradeData->lstEpicData, type);
  return e ? ValueAtLevel(*e, GetCurrentLevelEpic(*e)) : 0;
}

EpicData EconomyManager::GetEpicData(EpicType type) {
  const EpicData* e = FirstOfType(Data().epicUpgradeData->lstEpicData, type);
  return e ? *e : EpicData{};
}

EpicData EconomyManager::GetEpicGameData(const GameInParkData& data, EpicType type) {
  const EpicData* e = FirstOfType(data.listEpicGameData, type);
  return e ? *e : EpicData{};
}

// Kinds share an icon by what they affect: money, cost, time, speed or visitors. A new kind gets
// an empty name until it is listed here.
std::string EconomyManager::GetIconEpic(EpicType type) {
  switch (type) {
    case EpicType::SERVICE_SUSHI:
    case EpicType::SERVICE_MRMILLION:
    case EpicType::SERVICE_INCREASE_MULTIPLIER_ISLAND:
    case EpicType::GAME_INCREASE_PROFIT:
      return Common::IconMoneyEpic;
    case EpicType::SERVICE_DISCOUNTSEATS:
    case EpicType::SERVICE_DECREASE_ISLAND:
    case EpicType::SECURITY_REDUCE_COST_CAR_PARK:
    case EpicType::GAME_REDUCE_COST:
      return Common::IconCostEpic;
    case EpicType::SERVICE_TIME_CLOSE:
      return Common::IconTimeEpic;
    case EpicType::SECURITY_ACCESS_QUICKER:
    case EpicType::VISITOR_MOVE_FASTER:
    case EpicType::GAME_INCREASE_SPEED:
      return Common::IconSpeedEpic;
    case EpicType::VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE:
      return Common::IconUserEpic;
    default:
      return "";
  }
}

// --- Incomes -----------------------------------------------------------------------------------------

int EconomyManager::CalculatorMultiplierIsland(int index) {
  const auto& islands = Data().islandData->lstIslandData;
  if (index < 0 || index >= static_cast<int>(islands.size())) return 0;
  int m = islands[static_cast<size_t>(index)].multiplier;
  // The figure's bonus is a share of the island's own percentage, not points added to it:
  // multiplier 50 with bonus 25 gives 12.5, rounded to the even 12, so 62 in all.
  float extra = static_cast<float>(CalculatorEpicValue(EpicType::SERVICE_INCREASE_MULTIPLIER_ISLAND)) / 100.f *
                static_cast<float>(m);
  return m + static_cast<int>(std::nearbyint(extra));
}

double EconomyManager::CalculatorIncomeGameInPark(const GameInParkData& data) {
  int level = GameDataManager::GetLevelTicketPriceGame(data.constructionType);
  double x = data.costBaseIncome + data.rateIncome * static_cast<float>(level);
  // The development stages reached at the shown level (level + 1).
  const auto& thresholds = data.multiplierData.lstLevelDevelopment;
  const auto& stages = data.multiplierData.lstMultiplier;
  size_t reached = 0;
  // Counts the thresholds met, and the next loop applies that many stages from the front, so both
  // lists have to run in the same ascending order. With thresholds 10 and 25, stored level 9 shows
  // as 10 and applies the first stage. The shorter list sets the limit.
  for (size_t j = 0; j < stages.size() && j < thresholds.size(); ++j)
    if (thresholds[j] <= level + 1) ++reached;
  for (size_t j = 0; j < reached; ++j) x = x + x * stages[j] / 100.0;
  // Rounding comes before the boost and the islands, so they multiply a two-decimal amount; the
  // final result is not rounded again.
  x = RoundToDecimals(x, 2);
  x = ApplyRevenueBoost(x);
  x = ApplyIslands(x);
  for (const auto& epic : data.listEpicGameData) {
    // Each profit record multiplies the income in turn; one at level 0 ends the loop.
    if (epic.epicType != EpicType::GAME_INCREASE_PROFIT) continue;
    int epicLevel = GetCurrentLevelEpicGame(data, epic);
    if (epicLevel == 0) break;
    x = x * (1.0 + ValueAtLevel(epic, epicLevel) / 100.0);
  }
  return x;
}

float EconomyManager::GetCapacityConstruction(const GameInParkData& data) {
  // 8 seats and a ride of 20 seconds carry 8 * 60 / 20 = 24 riders a minute. The duration is the
  // one in the data, so the speed boost and speed figures applied by GetDurationGameInPark do not
  // enter the income.
  float seats = static_cast<float>(GameDataManager::GetAmountSeatConstruction(data.constructionType));
  return seats * 60.f / data.duration;
}

double EconomyManager::CalculatorIncomeGameInParkInMinutes(const GameInParkData& data) {
  return CalculatorIncomeGameInPark(data) * static_cast<double>(GetCapacityConstruction(data));
}

double EconomyManager::CalculatorIncomeAllGameInPark() {
  double sum = 0;
  for (const auto& d : Data().lstGameInParkData->lstGameInParkContentData)
    if (GameDataManager::IsGameBuilded(d.constructionType)) sum += CalculatorIncomeGameInParkInMinutes(d);
  return sum;
}

double EconomyManager::CalculatorIncomeEntranceTicket() {
  int built = 0;
  for (const auto& d : Data().lstGameInParkData->lstGameInParkContentData)
    if (GameDataManager::IsGameBuilded(d.constructionType)) ++built;
  // The ticket gets dearer with each attraction built: a base of 5 and 4 attractions give 20 per
  // visitor before the boost and islands. With none built it is 0.
  double x = Data().ticketBuildingData->incomeBase * built;
  x = ApplyRevenueBoost(x);
  return ApplyIslands(x);
}

float EconomyManager::CalculatorTotalVisitorInMin() {
  // Every open booth lets 10 visitors a minute through, plus its level steps, whatever its data says.
  float sum = 0.f;
  for (int b = 0; b < GameDataManager::currentAmountEntranceTicket(); ++b)
    sum += 10.f + BoothLevelSteps(GameDataManager::GetLevelEntranceTicket(b));
  return sum;
}

double EconomyManager::CalculatorIncomeCarParking() {
  // The guard is tested first and replaces the camera's factor: with both, the income is 5 times
  // the base, not 10.
  double factor = GameDataManager::isUpgradeSecurityGuard() ? 5 : GameDataManager::isUpgradeSecurityCamera() ? 2 : 1;
  double x = Data().carParkContent->baseIncome * factor;
  x = ApplyRevenueBoost(x);
  return ApplyIslands(x);
}

double EconomyManager::CalculatorIncomeInMinutesAllConstruction() {
  // Brings three units to one: ticket income times visitors a minute, income per space times
  // occupied spaces, and attraction incomes that are per minute already.
  return CalculatorIncomeEntranceTicket() * static_cast<double>(CalculatorTotalVisitorInMin()) +
         CalculatorIncomeCarParking() * Common::AmountCarOccupied + CalculatorIncomeAllGameInPark();
}

float EconomyManager::CalculatorTimeReceiveIncomeWhenExitGame() {
  // The fallback repeats the default limit, so the method also works before an instance has been
  // set. A bonus of 50 turns 300 minutes into 450.
  float m = Instance() ? Instance()->maxTimeReceiveIncomeWhenExitGame : 300.f;
  return m + m * static_cast<float>(CalculatorEpicValue(EpicType::SERVICE_TIME_CLOSE)) / 100.f;
}

double EconomyManager::CalculationIncomeExitGame() {
  // Reads back the text written by StoreTimeExitApp, so both must use the same date format. An
  // unreadable text leaves the minutes at 0 and the earnings with them.
  auto left = DateText::Parse(GameDataManager::timeExitApp());
  double minutes = 0;
  if (left) {
    // Counted in floating minutes from the epoch: a time of leaving at the far end of the clock's range
    // lies further from now than the clock's own nanosecond count can hold.
    using Minutes = std::chrono::duration<double, std::ratio<60>>;
    const double away = Minutes(WallClock::Current().Now().time_since_epoch()).count() -
                        Minutes(left->time_since_epoch()).count();
    // A clock set back before the time of leaving means no time away.
    minutes = std::max(0.0, away);
  } else {
    Log::Error("The time of leaving \"{}\" is not readable; no time away", GameDataManager::timeExitApp());
  }
  double limit = CalculatorTimeReceiveIncomeWhenExitGame();
  // Away for 500 minutes with a limit of 300 pays 300 minutes at the present income.
  if (minutes >= limit) minutes = limit;
  return minutes * CalculatorIncomeInMinutesAllConstruction();
}

// --- Prices ------------------------------------------------------------------------------------------

double EconomyManager::CalculatorCostTicketGameInPark(const GameInParkData& data) {
  int level = GameDataManager::GetLevelTicketPriceGame(data.constructionType);
  // Grows by a constant factor per level: base 100 and rate 1.5 cost 225 at level 2, and a
  // reduction of 20 percent then makes it 180.
  double price = static_cast<double>(data.costBase) * std::pow(static_cast<double>(data.rate), level);
  if (const EpicData* e = FirstOfType(data.listEpicGameData, EpicType::GAME_REDUCE_COST)) {
    int epicLevel = GetCurrentLevelEpicGame(data, *e);
    if (epicLevel >= 1) price = price - price * ValueAtLevel(*e, epicLevel) / 100.0;
  }
  return price;
}

std::optional<double> EconomyManager::CalculatorCostTicketEntrance(int booth) {
  return CalculatorCostTicketEntrance(booth, GameDataManager::GetLevelEntranceTicket(booth));
}

std::optional<double> EconomyManager::CalculatorCostTicketEntrance(int booth, int level) {
  const TicketBuildingData* b = BoothData(booth);
  if (!b) return std::nullopt;
  // Level 0 costs the base itself. Only a booth without data has no price; the level is not
  // limited here.
  return static_cast<double>(b->CostBase) * std::pow(static_cast<double>(b->Rate), level);
}

double EconomyManager::CalculatorSeatsPrice(ConstructionType type, int level) {
  const GameInParkData* d = GameDataManager::GetGameInParkDataFromConstructionType(type);
  if (!d) return 0;
  const auto& seats = d->LevelUpgradeData.lstPriceUpgradeSeatsData;
  std::optional<double> price;
  if (level >= 0 && level < static_cast<int>(seats.size()))
    price = NumberText::Parse(seats[static_cast<size_t>(level)].price);
  // Catches both a level outside the list and an entry whose text is not a number; the two log the
  // same line.
  if (!price) {
    Log::Error("constructionType : {}", ToString(type));
    return 0;
  }
  return *price - *price * CalculatorEpicValue(EpicType::SERVICE_DISCOUNTSEATS) / 100.0;
}

std::optional<double> EconomyManager::CalculatorQueuesPrice(ConstructionType type, int level) {
  const GameInParkData* d = GameDataManager::GetGameInParkDataFromConstructionType(type);
  if (!d) return 0.0;
  const auto& queue = d->LevelUpgradeData.lstPriceUpgradeQueue;
  // None tells the caller that the list has ended, unlike the 0 above for a type without data. No
  // figure discounts this price.
  if (level < 0 || level >= static_cast<int>(queue.size())) return std::nullopt;
  return NumberText::Parse(queue[static_cast<size_t>(level)]);
}

double EconomyManager::CalculatorIsLandPrice(const IslandItem& item) {
  return item.price - item.price * CalculatorEpicValue(EpicType::SERVICE_DECREASE_ISLAND) / 100.0;
}

std::optional<double> EconomyManager::CalculatorCarParkSpacingPrice() {
  return CalculatorCarParkSpacingPrice(GameDataManager::currentLevelParkSpacing());
}

std::optional<double> EconomyManager::CalculatorCarParkSpacingPrice(int level) {
  const auto& prices = Data().carParkContent->lstPriceCarEntranceDataUpgrade;
  if (level < 0 || level >= static_cast<int>(prices.size())) return std::nullopt;
  double p = prices[static_cast<size_t>(level)];
  // The discount is negative, so adding it lowers the price: a bonus of 20 gives -0.2 and turns
  // 1000 into 800.
  float discount = -static_cast<float>(CalculatorEpicValue(EpicType::SECURITY_REDUCE_COST_CAR_PARK)) / 100.f;
  return p + p * static_cast<double>(discount);
}

// --- Rewards -----------------------------------------------------------------------------------------

double EconomyManager::GetRewardInvestorsMoney() {
  int a = InvestorRoll();
  // The lower end of the range is the value of the row before, and 2 for the first row. With rows
  // 50 to 5 and 80 to 10, a roll of 60 passes the first, sets the lower end to 5 and draws a
  // factor between 5 and 10. The rows must ascend by percent, since the first that reaches the
  // roll is taken.
  float previous = 2.f;
  for (const auto& row : Data().adsBoosterData->lstInvestorRewardPercent) {
    if (row.percent >= a) {
      float f = Random::Default().Range(previous, row.value);
      return static_cast<double>(f) * CalculatorIncomeInMinutesAllConstruction();
    }
    previous = row.value;
  }
  return 0;
}

int EconomyManager::GetRewardInvestorsGold() {
  int a = InvestorRoll();
  // Without a bonus the chances are 50, 30, 15 and 5 percent. A bonus of 20 stretches the roll to
  // 120, so 25 of 120 rolls give 30.
  if (a <= 50) return 5;
  if (a <= 80) return 10;
  if (a <= 95) return 15;
  return 30;
}

double EconomyManager::CalculatorSushiIncome() {
  // One tick is worth half a second of the park's income, before the figure's bonus.
  double x = CalculatorIncomeInMinutesAllConstruction() / 120.0;
  if (const EpicData* e = FirstOfType(Data().epicUpgradeData->lstEpicData, EpicType::SERVICE_SUSHI)) {
    int level = GetCurrentLevelEpic(*e);
    if (level >= 1) x = x + x * ValueAtLevel(*e, level) / 100.0;
  }
  return x;
}

// --- Rates, durations, speeds ------------------------------------------------------------------------

float EconomyManager::GetClientAttendedInTimeTicketEntrance(int booth) {
  const TicketBuildingData* b = BoothData(booth);
  if (!b) {
    Log::Error("No entrance booth data for booth {}", booth);
    return 0.f;
  }
  // Rounding to one decimal clears the float residue of the summed steps: a base of 10 at level 3
  // gives 10.8.
  float perMinute = static_cast<float>(b->BaseTime) + BoothLevelSteps(GameDataManager::GetLevelEntranceTicket(booth));
  return static_cast<float>(RoundToDecimals(perMinute, 1));
}

float EconomyManager::GetTimeCheckInTicketEntrance(int booth) {
  float perMinute = GetClientAttendedInTimeTicketEntrance(booth);
  // Also covers a booth without data, whose rate is 0, and avoids dividing by it. Otherwise 10
  // visitors a minute give 6 seconds each.
  if (perMinute <= 0.f) return 0.f;
  return 60.f / perMinute;
}

float EconomyManager::GetDurationGameInPark(ConstructionType type) {
  const GameInParkData* d = GameDataManager::GetGameInParkDataFromConstructionType(type);
  if (!d) return 0.f;
  float duration = d->duration;
  // The boost divides first and the figure works on the shortened time: 30 seconds with a boost of
  // 2 become 15, and a speed figure of 20 makes that 15 / 1.2 = 12.5.
  if (Common::IsBoostSpeedGameInPark.Value())
    duration = duration / static_cast<float>(Data().adsBoosterData->valueSpeedGameInPark);
  if (const EpicData* e = FirstOfType(d->listEpicGameData, EpicType::GAME_INCREASE_SPEED)) {
    int level = GetCurrentLevelEpicGame(*d, *e);
    if (level >= 1) {
      // Dividing rather than subtracting a percentage keeps the time above zero even at a bonus of
      // 100, which halves it. Only this branch rounds to hundredths.
      float faster = duration / (1.f + static_cast<float>(ValueAtLevel(*e, level)) / 100.f);
      duration = std::nearbyint(faster * 100.f) / 100.f;
    }
  }
  return duration;
}

float EconomyManager::GetTimeSpawnCar() {
  const auto& rates = Data().carParkContent->lstCarEntranceDataUpgrade;
  // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
  // bound.
  if (rates.empty()) {
    Log::Error("No cars per minute in the car park data; one car a minute");
    return 60.f;
  }
  // Past the last level the last rate applies.
  int level = std::clamp(GameDataManager::currentLevelParkSpacing(), 0, static_cast<int>(rates.size()) - 1);
  float c = static_cast<float>(rates[static_cast<size_t>(level)]);
  // A campaign raises the rate, which shortens the interval: 4 cars a minute with 50 percent more
  // visitors are 6, so one every 10 seconds. An id outside the data is logged and leaves the rate
  // unchanged.
  if (GameDataManager::isMarketingCampaignRunning()) {
    const auto& campaigns = Data().lstMarketingCampaignData->lstMarketingCampaignData;
    int id = GameDataManager::idMarketingCampaignRunning();
    if (id >= 0 && id < static_cast<int>(campaigns.size()))
      c = c + c * static_cast<float>(campaigns[static_cast<size_t>(id)].percentVisitors) / 100.f;
    else
      Log::Error("No marketing campaign {} in the campaign data", id);
  }
  return 60.f / c;
}

float EconomyManager::GetSpeedMove(bool isHuman) {
  float s = isHuman ? speedHumanDefault : speedCarDefault;
  int bonus = CalculatorEpicValue(isHuman ? EpicType::VISITOR_MOVE_FASTER : EpicType::SECURITY_ACCESS_QUICKER);
  return s + s * static_cast<float>(bonus) / 100.f;
}

int EconomyManager::GetAmountUserInCar() {
  // The roll is 1 to 100, so a bonus of 30 gives three people in 30 of 100 cars and two in the
  // rest; with no bonus it is two each time.
  int roll = Random::Default().Range(1, 101);
  return roll <= CalculatorEpicValue(EpicType::VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE) ? 3 : 2;
}

// --- Labels and states -------------------------------------------------------------------------------

std::string EconomyManager::GetStateGameInParkStats(const GameInParkData& data) {
  std::vector<const GameInParkData*> built = GameDataManager::GetListGameInParkActive();
  // A ranking needs at least two built attractions, and the flags need an instance to live in.
  if (built.size() <= 1 || !Instance()) return "";
  double x = CalculatorIncomeGameInParkInMinutes(data);
  // Equal incomes clear neither mark. With two attractions that earn the same, the first asked
  // gets "best_ride"; the second finds that flag set and gets "least_profit".
  bool best = true;
  bool least = true;
  for (const GameInParkData* other : built) {
    double y = CalculatorIncomeGameInParkInMinutes(*other);
    if (x < y) best = false;
    if (x > y) least = false;
  }
  // Asking changes state, so the order of calls matters: once the label is out, the same row no
  // longer gets it until CallbackUpgradeTicket clears the flag.
  if (best && !Instance()->isBestProfitSetup) {
    Instance()->isBestProfitSetup = true;
    return "best_ride";
  }
  if (least && !Instance()->isLeastProfitSetup) {
    Instance()->isLeastProfitSetup = true;
    return "least_profit";
  }
  return "";
}

int EconomyManager::CalculatorMultiplierGameInPark(ConstructionType type) {
  const GameInParkData* d = GameDataManager::GetGameInParkDataFromConstructionType(type);
  if (!d || d->multiplierData.lstMultiplier.empty()) return 0;
  int level = GameDataManager::GetLevelTicketPriceGame(type);
  const auto& thresholds = d->multiplierData.lstLevelDevelopment;
  const auto& stages = d->multiplierData.lstMultiplier;
  size_t i = 0;
  for (size_t j = 0; j < thresholds.size(); ++j)
    if (thresholds[j] <= level) i = j;
  // Thresholds may outnumber stages, so the index is held inside the list. The emptiness test
  // above keeps size() - 1 from wrapping around.
  i = std::min(i, stages.size() - 1);
  return i + 1 < stages.size() ? stages[i + 1] : stages[i];
}

int EconomyManager::GetStateEconomy(int steps) {
  const auto& islands = Data().islandData->lstIslandData;
  int next = GameDataManager::currentAmountIsland();
  if (next >= static_cast<int>(islands.size())) return 4;
  double price = CalculatorIsLandPrice(islands[static_cast<size_t>(std::max(next, 0))]);
  double income = CalculatorIncomeInMinutesAllConstruction();
  // Compares 30 minutes of income with equal shares of the next island's price. With 4 steps,
  // price 1200 and income 20, 600 covers the shares of 300 and 600 but not 900, so the state is 2.
  // Income for the full price gives steps - 1.
  for (int n = 1; n <= steps; ++n)
    if (30 * income < price / steps * n) return n - 1;
  return steps - 1;
}

std::string EconomyManager::ConvertToFormatCurrency(double amount) {
  if (!std::isfinite(amount)) return fmt::format("{}", amount);  // never money; shown as is, not broken up
  if (amount < 1000) {
    // The general form with up to 15 significant digits, cut (not rounded).
    std::string text = fmt::format("{:.15g}", amount);
    for (char& c : text)
      if (c == 'e') c = 'E';
    // The point counts as a character: 9.999 is cut to 9.99 and 123.456 to 123.4.
    size_t keep = amount < 10 ? 4 : 5;
    if (text.size() > keep) text.resize(keep);
    return text;
  }
  // Five characters of the grouped text hold the leading group and the digits after it. 1234567
  // reads 1,234,567, is cut to 1,234, splits into 1 and 23 and becomes "1.23 M"; 12500 is cut to
  // 12,50, drops the zero and becomes "12.5 k".
  std::string grouped = GroupedWhole(std::round(amount)).substr(0, 5);
  size_t comma = grouped.find(',');
  std::string whole = grouped.substr(0, comma);
  std::string fraction = comma == std::string::npos ? "" : grouped.substr(comma + 1, 2);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = fraction.empty() ? whole : whole + "." + fraction;
  return text + MoneySuffix(amount);
}

}  // namespace cretacea
