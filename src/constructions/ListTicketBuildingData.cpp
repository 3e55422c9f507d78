// Reading the entrance booths' data.
#include "constructions/ListTicketBuildingData.h"

#include "core/DataLimits.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {

TicketBuildingData JsonValue<TicketBuildingData>::Read(const JsonReader& at) {
  TicketBuildingData d;
  d.CostBase = at.Get<float>("CostBase");
  at.Require(d.CostBase >= 0, "CostBase", "must not be negative");
  d.Rate = at.Get<float>("Rate");
  at.Require(d.Rate > 0, "Rate", "must be above 0");
  d.UpgradeContent = at.Get<std::string>("UpgradeContent", "");
  d.MaxLevel = at.Get<int>("MaxLevel");
  at.Require(d.MaxLevel >= 1, "MaxLevel", "must be at least 1 (level 0 is the first)");
  d.BaseTime = at.Get<int>("BaseTime");
  // Seconds per check-in are 60 divided by the check-ins per minute.
  at.Require(d.BaseTime > 0, "BaseTime", "must be above 0");
  at.Require(d.BaseTime <= DataLimits::kMaxSeconds, "BaseTime",
             fmt::format("must be at most {:.0f} seconds (a day)", DataLimits::kMaxSeconds));
  d.PriceBuild = at.Get<double>("PriceBuild");
  at.Require(d.PriceBuild >= 0, "PriceBuild", "must not be negative");
  return d;
}

ListTicketBuildingData JsonValue<ListTicketBuildingData>::Read(const JsonReader& at) {
  ListTicketBuildingData d;
  d.maxLineTicketEntrance = at.Get<int>("maxLineTicketEntrance");
  d.incomeBase = at.Get<double>("incomeBase");
  at.Require(d.incomeBase >= 0, "incomeBase", "must not be negative");
  d.maxQueue = at.Get<int>("maxQueue");
  // A booth row rates its line as a share of this length.
  at.Require(d.maxQueue > 0, "maxQueue", "must be above 0");
  d.lstTicketBuilding = at.Get<std::vector<TicketBuildingData>>("lstTicketBuilding");
  at.Require(!d.lstTicketBuilding.empty(), "lstTicketBuilding", "needs at least the first booth");
  // Booth n is built at the price of entry n, and each open booth reads its own entry.
  at.Require(d.maxLineTicketEntrance >= 1 && d.maxLineTicketEntrance <= static_cast<int>(d.lstTicketBuilding.size()),
             "maxLineTicketEntrance",
             fmt::format("must be from 1 to the {} booths of lstTicketBuilding", d.lstTicketBuilding.size()));
  d.lstCameraZoomData = at.Get<std::vector<CameraZoomData>>("lstCameraZoomData", {});
  return d;
}

}  // namespace cretacea
