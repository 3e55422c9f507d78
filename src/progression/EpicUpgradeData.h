// The figures' data: one record per figure, and the asset that lists the park-wide figures.
#pragma once

#include "core/EpicType.h"

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

// One figure: its bonus kind, its pictures and model, and its ladder of levels.
struct EpicData {
  EpicType epicType = EpicType::SERVICE_SUSHI;
  std::string icon;    // sprite of the owned figure
  std::string shadow;  // sprite shown while no fragment is owned
  std::string model;   // resource path of the figure's model template
  std::string title;   // localization keys
  std::string description;
  std::vector<int> lstFragment;  // entry i: fragments needed for level i + 1 (not a running total)
  std::vector<int> lstValue;     // entry i: bonus in percent at level i + 1

  bool operator==(const EpicData&) const = default;
};

// The park-wide figures, looked up by kind.
struct EpicUpgradeData {
  std::vector<EpicData> lstEpicData;
};

template <>
struct JsonValue<EpicData> {
  static EpicData Read(const JsonReader& at);
};
template <>
struct JsonValue<EpicUpgradeData> {
  static EpicUpgradeData Read(const JsonReader& at);
};

}  // namespace cretacea
