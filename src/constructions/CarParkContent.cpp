// Reading the car park's data.
#include "constructions/CarParkContent.h"

#include "platform/data/JsonReader.h"

#include <string>

namespace cretacea {

CarParkContent JsonValue<CarParkContent>::Read(const JsonReader& at) {
  CarParkContent d;
  d.baseIncome = at.Get<double>("baseIncome");
  d.defaultSlot = at.Get<int>("defaultSlot");
  d.amountSlotUpgrade = at.Get<int>("amountSlotUpgrade");
  d.maxSpacingOnGround = at.Get<int>("maxSpacingOnGround");
  d.lstCarEntranceDataUpgrade = at.Get<std::vector<int>>("lstCarEntranceDataUpgrade");
  // The car spawn interval is 60 divided by the cars per minute of the level.
  at.Require(!d.lstCarEntranceDataUpgrade.empty(), "lstCarEntranceDataUpgrade", "needs at least level 0");
  for (size_t i = 0; i < d.lstCarEntranceDataUpgrade.size(); ++i)
    at.Require(d.lstCarEntranceDataUpgrade[i] > 0, "lstCarEntranceDataUpgrade[" + std::to_string(i) + "]",
               "must be above 0");
  d.lstPriceCarEntranceDataUpgrade = at.Get<std::vector<double>>("lstPriceCarEntranceDataUpgrade");
  d.securityCameraPrice = at.Get<double>("securityCameraPrice");
  d.guardCameraPrice = at.Get<double>("guardCameraPrice");
  d.lstCameraZoomData = at.Get<std::vector<CameraZoomData>>("lstCameraZoomData", {});
  return d;
}

}  // namespace cretacea
