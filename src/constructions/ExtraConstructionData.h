// Data asset of one food stand: the attraction that opens it, its chance, the wait at the counter, the
// pool of its food item and the nodes of its counters.
#pragma once

#include "core/ConstructionType.h"

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct ExtraConstructionData {
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  float percentage = 0.f;  // chance in percent that a visitor sent here buys
  float delaySecondToGetFood = 0.f;
  std::string nameOfFoodPrefab;  // pool of the food item
  std::vector<int> nodeIdDatas;  // footpath nodes of the counters
};

template <>
struct JsonValue<ExtraConstructionData> {
  static ExtraConstructionData Read(const JsonReader& at);
};

}  // namespace cretacea
