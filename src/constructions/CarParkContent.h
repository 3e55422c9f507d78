// The car park's data: income, spaces per level, cars per minute and prices by level.
#pragma once

#include "core/CameraZoomData.h"

#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct CarParkContent {
  double baseIncome = 0;  // per second, before the camera and guard factors
  int defaultSlot = 0;
  int amountSlotUpgrade = 0;
  int maxSpacingOnGround = 0;
  std::vector<int> lstCarEntranceDataUpgrade;          // arriving cars per minute, by level
  std::vector<double> lstPriceCarEntranceDataUpgrade;  // price of the next level, by level
  double securityCameraPrice = 0;
  double guardCameraPrice = 0;
  std::vector<CameraZoomData> lstCameraZoomData;
};

template <>
struct JsonValue<CarParkContent> {
  static CarParkContent Read(const JsonReader& at);
};

}  // namespace cretacea
