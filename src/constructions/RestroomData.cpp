// Reading the restroom's data.
#include "constructions/RestroomData.h"

#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {

RestroomData JsonValue<RestroomData>::Read(const JsonReader& at) {
  RestroomData d;
  d.LevelMax = at.Get<int>("LevelMax");
  at.Require(d.LevelMax >= 1, "LevelMax", "must be at least 1");
  d.MaxToilet = at.Get<int>("MaxToilet");
  at.Require(d.MaxToilet >= 0, "MaxToilet", "must not be negative");
  d.CostBase = at.Get<double>("CostBase");
  at.Require(d.CostBase >= 0, "CostBase", "must not be negative");
  d.Rate = at.Get<float>("Rate");
  at.Require(d.Rate > 0, "Rate", "must be above 0");
  d.LstPriceToilet = at.Get<std::vector<double>>("LstPriceToilet");
  // Toilet number t is sold at entry t, for every count below the most toilets.
  at.Require(static_cast<int>(d.LstPriceToilet.size()) >= d.MaxToilet, "LstPriceToilet",
             fmt::format("needs a price for each of the {} toilets (MaxToilet)", d.MaxToilet));
  for (size_t i = 0; i < d.LstPriceToilet.size(); ++i)
    at.Require(d.LstPriceToilet[i] >= 0, fmt::format("LstPriceToilet[{}]", i), "must not be negative");
  return d;
}

}  // namespace cretacea
