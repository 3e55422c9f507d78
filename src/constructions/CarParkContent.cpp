// Reading the car park's data.
#include "constructions/CarParkContent.h"

#include "platform/data/JsonReader.h"

#include <fmt/format.h>
#include <string>

namespace cretacea {

CarParkContent JsonValue<CarParkContent>::Read(const JsonReader& at) {
  CarParkContent d;
  d.baseIncome = at.Get<double>("baseIncome");
  at.Require(d.baseIncome >= 0, "baseIncome", "must not be negative");
  d.defaultSlot = at.Get<int>("defaultSlot");
  // Without a space no car is ever admitted, and no visitor comes.
  at.Require(d.defaultSlot > 0, "defaultSlot", "must be above 0");
  d.amountSlotUpgrade = at.Get<int>("amountSlotUpgrade");
  at.Require(d.amountSlotUpgrade >= 0, "amountSlotUpgrade", "must not be negative");
  d.maxSpacingOnGround = at.Get<int>("maxSpacingOnGround");
  at.Require(d.maxSpacingOnGround >= 0, "maxSpacingOnGround", "must not be negative");
  d.lstCarEntranceDataUpgrade = at.Get<std::vector<int>>("lstCarEntranceDataUpgrade");
  // The car spawn interval is 60 divided by the cars per minute of the level.
  at.Require(!d.lstCarEntranceDataUpgrade.empty(), "lstCarEntranceDataUpgrade", "needs at least level 0");
  for (size_t i = 0; i < d.lstCarEntranceDataUpgrade.size(); ++i)
    at.Require(d.lstCarEntranceDataUpgrade[i] > 0, "lstCarEntranceDataUpgrade[" + std::to_string(i) + "]",
               "must be above 0");
  d.lstPriceCarEntranceDataUpgrade = at.Get<std::vector<double>>("lstPriceCarEntranceDataUpgrade");
  // The popup sells every level but the last one, each at its price.
  at.Require(d.lstPriceCarEntranceDataUpgrade.size() + 1 >= d.lstCarEntranceDataUpgrade.size(),
             "lstPriceCarEntranceDataUpgrade",
             fmt::format("needs a price for each of the {} levels that can be bought",
                         d.lstCarEntranceDataUpgrade.size() - 1));
  for (size_t i = 0; i < d.lstPriceCarEntranceDataUpgrade.size(); ++i)
    at.Require(d.lstPriceCarEntranceDataUpgrade[i] >= 0, fmt::format("lstPriceCarEntranceDataUpgrade[{}]", i),
               "must not be negative");
  d.securityCameraPrice = at.Get<double>("securityCameraPrice");
  at.Require(d.securityCameraPrice >= 0, "securityCameraPrice", "must not be negative");
  d.guardCameraPrice = at.Get<double>("guardCameraPrice");
  at.Require(d.guardCameraPrice >= 0, "guardCameraPrice", "must not be negative");
  d.lstCameraZoomData = at.Get<std::vector<CameraZoomData>>("lstCameraZoomData", {});
  return d;
}

}  // namespace cretacea
