// The park's economy: incomes, offline earnings, prices, rewards, figure bonuses, speeds, the car spawn
// interval, the stats labels and the money text. It adds no money itself.
#pragma once

#include "core/ConstructionType.h"
#include "core/EpicType.h"
#include "platform/object/Component.h"

#include <optional>
#include <string>

namespace cretacea {

struct EpicData;
struct GameInParkData;
struct IslandItem;

class EconomyManager final : public Component {
 public:
  // The kept copy.
  static EconomyManager* Instance();
  // Base walking speed of visitors and driving speed of cars.
  static float speedHumanDefault;
  static float speedCarDefault;
  // Visitors standing in attraction queues.
  static int UserInQueue;

  // "best_ride" / "least_profit" was handed out since the last clear.
  bool isBestProfitSetup = false;
  bool isLeastProfitSetup = false;
  // Base limit of the offline earnings in minutes.
  float maxTimeReceiveIncomeWhenExitGame = 300.f;

  void Awake() override;
  void Start() override;

  // The stats tab clears both label flags when it opens.
  void CallbackUpgradeTicket();

  // Stores the time of leaving, unless the offer for the time away is open. The data store calls it
  // when the app is paused, loses focus or quits, right before it saves, so one flush holds both.
  static void StoreTimeExitApp();

  // --- Incomes ----------------------------------------------------------------------------------------
  static double CalculatorIncomeGameInPark(const GameInParkData& data);
  // Riders per minute.
  static float GetCapacityConstruction(const GameInParkData& data);
  static double CalculatorIncomeGameInParkInMinutes(const GameInParkData& data);
  static double CalculatorIncomeAllGameInPark();
  static double CalculatorIncomeEntranceTicket();
  // Visitors per minute through the entrance.
  static float CalculatorTotalVisitorInMin();
  // Income of one occupied parking space.
  static double CalculatorIncomeCarParking();
  // The park's income per minute.
  static double CalculatorIncomeInMinutesAllConstruction();
  // The offline earnings: minutes away (never below 0, at most the limit) x the income per minute now.
  static double CalculationIncomeExitGame();
  static float CalculatorTimeReceiveIncomeWhenExitGame();
  // Percentage of one island; an island beyond the data adds nothing.
  static int CalculatorMultiplierIsland(int index);

  // --- Prices (none where a list has no further entry: the caller shows the maximum) -----------------
  static double CalculatorCostTicketGameInPark(const GameInParkData& data);
  static std::optional<double> CalculatorCostTicketEntrance(int booth);
  static std::optional<double> CalculatorCostTicketEntrance(int booth, int level);
  // 0, with the error line "constructionType : <type>", when the level has no readable price.
  static double CalculatorSeatsPrice(ConstructionType type, int level);
  // 0 for a type without data.
  static std::optional<double> CalculatorQueuesPrice(ConstructionType type, int level);
  static double CalculatorIsLandPrice(const IslandItem& item);
  static std::optional<double> CalculatorCarParkSpacingPrice();
  static std::optional<double> CalculatorCarParkSpacingPrice(int level);

  // --- Rewards ----------------------------------------------------------------------------------------
  static double GetRewardInvestorsMoney();
  static int GetRewardInvestorsGold();
  // Added to the collectable pile per tick.
  static double CalculatorSushiIncome();

  // --- Rates, durations, speeds -----------------------------------------------------------------------
  static float GetClientAttendedInTimeTicketEntrance(int booth);
  static float GetTimeCheckInTicketEntrance(int booth);
  static float GetDurationGameInPark(ConstructionType type);
  static float GetTimeSpawnCar();
  static float GetSpeedMove(bool isHuman);
  static int GetAmountUserInCar();

  // --- Labels and states ------------------------------------------------------------------------------
  // A localization key for a stats row: "best_ride", "least_profit" or "".
  static std::string GetStateGameInParkStats(const GameInParkData& data);
  // The next development stage's percentage.
  static int CalculatorMultiplierGameInPark(ConstructionType type);
  // 0 to steps - 1, or 4 once every island is owned.
  static int GetStateEconomy(int steps);
  static std::string ConvertToFormatCurrency(double amount);

  // --- Figures ----------------------------------------------------------------------------------------
  static int GetCurrentLevelEpic(const EpicData& epic);
  static int GetCurrentLevelEpicGame(const GameInParkData& data, const EpicData& epic);
  // Bonus percentage of a park-wide figure.
  static int CalculatorEpicValue(EpicType type);
  // The first record of the kind (an empty record when there is none).
  static EpicData GetEpicData(EpicType type);
  static EpicData GetEpicGameData(const GameInParkData& data, EpicType type);
  static int GetFragmentEpic(EpicType type);
  static int GetFragmentsEpicGame(const GameInParkData& data, EpicType type);
  // Stores the fragments of a figure: under the attraction's key when `game` is given, else under the
  // park-wide key. The figure tile's own overload builds on this.
  static void SetFragmentEpic(EpicType type, const GameInParkData* game, int fragments);
  static std::string GetIconEpic(EpicType type);

  static void ResetProcessState();
};

}  // namespace cretacea
