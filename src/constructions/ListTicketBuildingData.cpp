// Reading the entrance booths' data.
#include "constructions/ListTicketBuildingData.h"

#include "platform/data/JsonReader.h"

namespace cretacea {

TicketBuildingData JsonValue<TicketBuildingData>::Read(const JsonReader& at) {
  TicketBuildingData d;
  d.CostBase = at.Get<float>("CostBase");
  d.Rate = at.Get<float>("Rate");
  d.UpgradeContent = at.Get<std::string>("UpgradeContent", "");
  d.MaxLevel = at.Get<int>("MaxLevel");
  d.BaseTime = at.Get<int>("BaseTime");
  // Seconds per check-in are 60 divided by the check-ins per minute.
  at.Require(d.BaseTime > 0, "BaseTime", "must be above 0");
  d.PriceBuild = at.Get<double>("PriceBuild");
  return d;
}

ListTicketBuildingData JsonValue<ListTicketBuildingData>::Read(const JsonReader& at) {
  ListTicketBuildingData d;
  d.maxLineTicketEntrance = at.Get<int>("maxLineTicketEntrance");
  d.incomeBase = at.Get<double>("incomeBase");
  d.maxQueue = at.Get<int>("maxQueue");
  d.lstTicketBuilding = at.Get<std::vector<TicketBuildingData>>("lstTicketBuilding");
  at.Require(!d.lstTicketBuilding.empty(), "lstTicketBuilding", "needs at least the first booth");
  d.lstCameraZoomData = at.Get<std::vector<CameraZoomData>>("lstCameraZoomData", {});
  return d;
}

}  // namespace cretacea
