// The entrance booths' data: income per ticket, and per booth its check-in rate and prices.
#pragma once

#include "core/CameraZoomData.h"

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

// One booth, in booth order.
struct TicketBuildingData {
  float CostBase = 0.f;  // price of the first check-in upgrade; at level L: CostBase x Rate^L
  float Rate = 0.f;
  std::string UpgradeContent;
  int MaxLevel = 0;  // number of check-in levels
  int BaseTime = 0;  // check-ins per minute at level 0
  double PriceBuild = 0;
};

struct ListTicketBuildingData {
  int maxLineTicketEntrance = 0;
  double incomeBase = 0;  // entrance income per built attraction
  int maxQueue = 0;
  std::vector<TicketBuildingData> lstTicketBuilding;
  std::vector<CameraZoomData> lstCameraZoomData;
};

template <>
struct JsonValue<TicketBuildingData> {
  static TicketBuildingData Read(const JsonReader& at);
};
template <>
struct JsonValue<ListTicketBuildingData> {
  static ListTicketBuildingData Read(const JsonReader& at);
};

}  // namespace cretacea
