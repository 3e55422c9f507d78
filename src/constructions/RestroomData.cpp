// Reading the restroom's data.
#include "constructions/RestroomData.h"

#include "platform/data/JsonReader.h"

namespace cretacea {

RestroomData JsonValue<RestroomData>::Read(const JsonReader& at) {
  RestroomData d;
  d.LevelMax = at.Get<int>("LevelMax");
  d.MaxToilet = at.Get<int>("MaxToilet");
  d.CostBase = at.Get<double>("CostBase");
  d.Rate = at.Get<float>("Rate");
  d.LstPriceToilet = at.Get<std::vector<double>>("LstPriceToilet");
  return d;
}

}  // namespace cretacea
