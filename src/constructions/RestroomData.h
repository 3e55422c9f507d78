// The restroom's data: its levels, toilets and their prices.
#pragma once

#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct RestroomData {
  int LevelMax = 0;  // number of restroom levels
  int MaxToilet = 0;
  double CostBase = 0;  // next level: CostBase x Rate^level
  float Rate = 0.f;
  std::vector<double> LstPriceToilet;  // by the number of toilets already bought
};

template <>
struct JsonValue<RestroomData> {
  static RestroomData Read(const JsonReader& at);
};

}  // namespace cretacea
