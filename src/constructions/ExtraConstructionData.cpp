// Reading a food stand's data.
#include "constructions/ExtraConstructionData.h"

#include "core/DataLimits.h"
#include "core/EnumJson.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {

// Fills the struct from the JSON object one key at a time. Each value except the construction kind
// is checked right after it is read, and the check is given the same key as the read.
ExtraConstructionData JsonValue<ExtraConstructionData>::Read(const JsonReader& at) {
  ExtraConstructionData d;
  d.constructionType = at.Get<ConstructionType>("constructionType");
  d.percentage = at.Get<float>("percentage");
  at.Require(d.percentage >= 0.f && d.percentage <= 100.f, "percentage", "must be from 0 to 100");
  d.delaySecondToGetFood = at.Get<float>("delaySecondToGetFood");
  // Both ends are allowed, so 0 is a valid delay. The upper limit and the number in the message
  // come from the same constant and stay in step.
  at.Require(d.delaySecondToGetFood >= 0.f && d.delaySecondToGetFood <= DataLimits::kMaxSeconds, "delaySecondToGetFood",
             fmt::format("must be from 0 to {:.0f} seconds (a day)", DataLimits::kMaxSeconds));
  d.nameOfFoodPrefab = at.Get<std::string>("nameOfFoodPrefab");
  at.Require(!d.nameOfFoodPrefab.empty(), "nameOfFoodPrefab", "must name the food item's pool");
  d.nodeIdDatas = at.Get<std::vector<int>>("nodeIdDatas");
  at.Require(!d.nodeIdDatas.empty(), "nodeIdDatas", "needs at least one counter node");
  return d;
}

}  // namespace cretacea
