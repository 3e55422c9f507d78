// Reading the attractions' data; prices written as text must parse, so the popups never show garbage.
#include "constructions/GameInParkData.h"

#include "core/EnumJson.h"
#include "core/NumberText.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {
namespace {

std::string PriceText(const JsonReader& at, std::string_view field) {
  auto text = at.Get<std::string>(field);
  at.Require(NumberText::Parse(text).has_value(), field, fmt::format("\"{}\" is not a number", text));
  return text;
}

void RequireNotNegative(const JsonReader& at, std::string_view field, double value) {
  at.Require(value >= 0, field, "must not be negative");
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
    e.Require(NumberText::Parse(text).has_value(), "", fmt::format("\"{}\" is not a number", text));
    d.LevelUpgradeData.lstPriceUpgradeQueue.push_back(text);
  }

  JsonReader stages = at.Child("multiplierData");
  d.multiplierData.lstIcon = stages.Get<std::vector<std::string>>("lstIcon", {});
  d.multiplierData.lstLevelDevelopment = stages.Get<std::vector<int>>("lstLevelDevelopment");
  d.multiplierData.lstMultiplier = stages.Get<std::vector<int>>("lstMultiplier");
  stages.Require(d.multiplierData.lstMultiplier.size() == d.multiplierData.lstLevelDevelopment.size(), "lstMultiplier",
                 "must have as many entries as lstLevelDevelopment");

  d.duration = at.Get<float>("duration");
  at.Require(d.duration > 0, "duration", "must be above 0 (riders per minute divide by it)");
  d.seatsDefault = at.Get<int>("seatsDefault");
  RequireNotNegative(at, "seatsDefault", d.seatsDefault);
  d.queueDefault = at.Get<int>("queueDefault");
  RequireNotNegative(at, "queueDefault", d.queueDefault);
  d.costBase = at.Get<float>("costBase");
  d.rate = at.Get<float>("rate");
  d.costBaseIncome = at.Get<float>("costBaseIncome");
  d.rateIncome = at.Get<float>("rateIncome");
  d.titleContent = at.Get<std::string>("titleContent", "");
  d.upgradeContent = at.Get<std::string>("upgradeContent", "");
  d.increaseSeatingContent = at.Get<std::string>("increaseSeatingContent", "");
  d.increaseQueueContent = at.Get<std::string>("increaseQueueContent", "");
  d.amountSeatsUpgrade = at.Get<int>("amountSeatsUpgrade");
  RequireNotNegative(at, "amountSeatsUpgrade", d.amountSeatsUpgrade);
  d.amountQueueUpgrade = at.Get<int>("amountQueueUpgrade");
  RequireNotNegative(at, "amountQueueUpgrade", d.amountQueueUpgrade);
  d.listEpicGameData = at.Get<std::vector<EpicData>>("listEpicGameData", {});
  d.lstCameraZoomData = at.Get<std::vector<CameraZoomData>>("lstCameraZoomData", {});
  return d;
}

ListGameInParkData JsonValue<ListGameInParkData>::Read(const JsonReader& at) {
  ListGameInParkData d;
  d.lstGameInParkContentData = at.Get<std::vector<GameInParkData>>("lstGameInParkContentData");
  return d;
}

}  // namespace cretacea
