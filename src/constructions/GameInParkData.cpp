// Reading the attractions' data: prices must parse, and seats, queues and milestones must suit the rides.
#include "constructions/GameInParkData.h"

#include "core/DataLimits.h"
#include "core/EnumJson.h"
#include "core/NumberText.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>
#include <optional>

namespace cretacea {
namespace {

// A price written as text: it must parse, and a price is never negative.
void RequirePriceText(const JsonReader& at, std::string_view field, const std::string& text) {
  std::optional<double> value = NumberText::Parse(text);
  at.Require(value.has_value(), field, fmt::format("\"{}\" is not a number", text));
  at.Require(*value >= 0, field, "must not be negative");
}

std::string PriceText(const JsonReader& at, std::string_view field) {
  auto text = at.Get<std::string>(field);
  RequirePriceText(at, field, text);
  return text;
}

void RequireNotNegative(const JsonReader& at, std::string_view field, double value) {
  at.Require(value >= 0, field, "must not be negative");
}

// The trains (and the up-and-down ride's single cars) seat four per car and build one car per seat level.
constexpr int kSeatsPerTrainCar = 4;

bool IsTrainRide(ConstructionType type) {
  switch (type) {
    case ConstructionType::ROLLER_COASTER:
    case ConstructionType::RIVER_GAME:
    case ConstructionType::HILL_TRACK:
    case ConstructionType::WATER_DINO:
    case ConstructionType::UpDownGame:
      return true;
    default:
      return false;
  }
}

bool IsAttraction(ConstructionType type) {
  switch (type) {
    case ConstructionType::BALLOON:
    case ConstructionType::CINEMA:
    case ConstructionType::WHEEL:
    case ConstructionType::GROUND_FERRIS:
      return true;
    default:
      return IsTrainRide(type);
  }
}

// Figures 11 to 13 act on one attraction; the others are park-wide.
bool IsAttractionFigure(EpicType type) {
  return type == EpicType::GAME_REDUCE_COST || type == EpicType::GAME_INCREASE_PROFIT ||
         type == EpicType::GAME_INCREASE_SPEED;
}

// Riders take seat i for rider i, so the open seats must always fill whole cars, and each seat upgrade
// opens exactly one car.
void RequireSeatsInWholeCars(const JsonReader& at, const GameInParkData& d) {
  const int upgrades = static_cast<int>(d.LevelUpgradeData.lstPriceUpgradeSeatsData.size());
  if (IsTrainRide(d.constructionType)) {
    at.Require(d.seatsDefault % kSeatsPerTrainCar == 0, "seatsDefault",
               fmt::format("must fill whole cars of {} seats", kSeatsPerTrainCar));
    if (upgrades > 0)
      at.Require(d.amountSeatsUpgrade == kSeatsPerTrainCar, "amountSeatsUpgrade",
                 fmt::format("must be {}: each seat upgrade opens one car", kSeatsPerTrainCar));
    // The train has one car per seat level.
    const int most = d.seatsDefault + upgrades * d.amountSeatsUpgrade;
    at.Require(most <= (upgrades + 1) * kSeatsPerTrainCar, "seatsDefault",
               fmt::format("{} seats at the last seat level do not fit the {} cars of {} seats the train has", most,
                           upgrades + 1, kSeatsPerTrainCar));
  } else if (upgrades > 0) {
    // The wheel-car rides open one car per seat upgrade: the seats added are the seats of a car.
    at.Require(d.amountSeatsUpgrade > 0, "amountSeatsUpgrade", "must be above 0: each seat upgrade opens one car");
    at.Require(d.seatsDefault % d.amountSeatsUpgrade == 0, "seatsDefault",
               fmt::format("must fill whole cars of {} seats (amountSeatsUpgrade)", d.amountSeatsUpgrade));
  }
}

}  // namespace

template <>
struct JsonValue<PriceUpgradeSeatsData> {
  static PriceUpgradeSeatsData Read(const JsonReader& at) {
    PriceUpgradeSeatsData d;
    d.price = PriceText(at, "price");
    d.level = at.Get<int>("level", 0);
    return d;
  }
};

template <>
struct JsonValue<DevelopmentGameInPark> {
  static DevelopmentGameInPark Read(const JsonReader& at) {
    DevelopmentGameInPark d;
    d.icon = at.Get<std::string>("icon", "");
    d.titlePopup = at.Get<std::string>("titlePopup", "");
    d.description = at.Get<std::string>("description", "");
    return d;
  }
};

GameInParkData JsonValue<GameInParkData>::Read(const JsonReader& at) {
  GameInParkData d;
  d.priceBuilding = PriceText(at, "priceBuilding");
  d.constructionType = at.Get<ConstructionType>("constructionType");

  JsonReader levels = at.Child("LevelUpgradeData");
  d.LevelUpgradeData.lstDevelopmentGameInPark =
      levels.Get<std::vector<DevelopmentGameInPark>>("lstDevelopmentGameInPark", {});
  d.LevelUpgradeData.lstPriceUpgradeSeatsData =
      levels.Get<std::vector<PriceUpgradeSeatsData>>("lstPriceUpgradeSeatsData");
  for (const JsonReader& e : levels.Array("lstPriceUpgradeQueue")) {
    auto text = e.As<std::string>();
    RequirePriceText(e, "", text);
    d.LevelUpgradeData.lstPriceUpgradeQueue.push_back(text);
  }

  JsonReader stages = at.Child("multiplierData");
  d.multiplierData.lstIcon = stages.Get<std::vector<std::string>>("lstIcon", {});
  d.multiplierData.lstLevelDevelopment = stages.Get<std::vector<int>>("lstLevelDevelopment");
  d.multiplierData.lstMultiplier = stages.Get<std::vector<int>>("lstMultiplier");
  const auto& milestones = d.multiplierData.lstLevelDevelopment;
  // The ticket-price level stops one below the last milestone, so there must be one.
  stages.Require(!milestones.empty(), "lstLevelDevelopment", "needs at least one milestone (the top level)");
  for (size_t j = 0; j < milestones.size(); ++j)
    stages.Require(milestones[j] >= 1 && (j == 0 || milestones[j] > milestones[j - 1]),
                   fmt::format("lstLevelDevelopment[{}]", j), "milestones must be shown levels from 1 up, ascending");
  stages.Require(d.multiplierData.lstMultiplier.size() == milestones.size(), "lstMultiplier",
                 "must have as many entries as lstLevelDevelopment");
  for (size_t j = 0; j < d.multiplierData.lstMultiplier.size(); ++j)
    RequireNotNegative(stages, fmt::format("lstMultiplier[{}]", j), d.multiplierData.lstMultiplier[j]);
  // The attraction popup names the next milestone from this list.
  levels.Require(d.LevelUpgradeData.lstDevelopmentGameInPark.size() == milestones.size(), "lstDevelopmentGameInPark",
                 "must have one entry per milestone of multiplierData.lstLevelDevelopment");
  // A seat upgrade that asks for a level above the top level could never be bought.
  const auto& seatRows = d.LevelUpgradeData.lstPriceUpgradeSeatsData;
  for (size_t n = 0; n < seatRows.size(); ++n)
    levels.Require(seatRows[n].level >= 0 && seatRows[n].level <= milestones.back(),
                   fmt::format("lstPriceUpgradeSeatsData[{}].level", n),
                   fmt::format("must be a shown level from 0 to the top level {}", milestones.back()));

  d.duration = at.Get<float>("duration");
  at.Require(d.duration > 0, "duration", "must be above 0 (riders per minute divide by it)");
  at.Require(d.duration <= DataLimits::kMaxSeconds, "duration",
             fmt::format("must be at most {:.0f} seconds (a day)", DataLimits::kMaxSeconds));
  d.seatsDefault = at.Get<int>("seatsDefault");
  at.Require(d.seatsDefault > 0, "seatsDefault", "must be above 0 (a ride takes at most the open seats)");
  d.queueDefault = at.Get<int>("queueDefault");
  at.Require(d.queueDefault > 0, "queueDefault", "must be above 0 (visitors choose rides by free queue share)");
  d.costBase = at.Get<float>("costBase");
  RequireNotNegative(at, "costBase", d.costBase);
  d.rate = at.Get<float>("rate");
  at.Require(d.rate > 0, "rate", "must be above 0");
  d.costBaseIncome = at.Get<float>("costBaseIncome");
  RequireNotNegative(at, "costBaseIncome", d.costBaseIncome);
  d.rateIncome = at.Get<float>("rateIncome");
  RequireNotNegative(at, "rateIncome", d.rateIncome);
  d.titleContent = at.Get<std::string>("titleContent", "");
  d.upgradeContent = at.Get<std::string>("upgradeContent", "");
  d.increaseSeatingContent = at.Get<std::string>("increaseSeatingContent", "");
  d.increaseQueueContent = at.Get<std::string>("increaseQueueContent", "");
  d.amountSeatsUpgrade = at.Get<int>("amountSeatsUpgrade");
  RequireNotNegative(at, "amountSeatsUpgrade", d.amountSeatsUpgrade);
  d.amountQueueUpgrade = at.Get<int>("amountQueueUpgrade");
  RequireNotNegative(at, "amountQueueUpgrade", d.amountQueueUpgrade);
  // A queue upgrade opens the next authored slot, one at a time; the stored length must grow alike.
  if (!d.LevelUpgradeData.lstPriceUpgradeQueue.empty())
    at.Require(d.amountQueueUpgrade == 1, "amountQueueUpgrade", "must be 1: each queue upgrade opens one slot");
  RequireSeatsInWholeCars(at, d);
  d.listEpicGameData = at.Get<std::vector<EpicData>>("listEpicGameData", {});
  for (size_t i = 0; i < d.listEpicGameData.size(); ++i)
    at.Require(
        IsAttractionFigure(d.listEpicGameData[i].epicType), fmt::format("listEpicGameData[{}].epicType", i),
        fmt::format("{} is a park-wide figure, not one of an attraction", ToString(d.listEpicGameData[i].epicType)));
  d.lstCameraZoomData = at.Get<std::vector<CameraZoomData>>("lstCameraZoomData", {});
  return d;
}

ListGameInParkData JsonValue<ListGameInParkData>::Read(const JsonReader& at) {
  ListGameInParkData d;
  d.lstGameInParkContentData = at.Get<std::vector<GameInParkData>>("lstGameInParkContentData");
  // Every attraction of the park reads its own entry: one per attraction kind.
  for (size_t i = 0; i < d.lstGameInParkContentData.size(); ++i) {
    ConstructionType type = d.lstGameInParkContentData[i].constructionType;
    std::string field = fmt::format("lstGameInParkContentData[{}].constructionType", i);
    at.Require(IsAttraction(type), field, fmt::format("{} is not an attraction", ToString(type)));
    for (size_t j = 0; j < i; ++j)
      at.Require(d.lstGameInParkContentData[j].constructionType != type, field,
                 fmt::format("{} is listed twice (first at entry {})", ToString(type), j));
  }
  return d;
}

}  // namespace cretacea
