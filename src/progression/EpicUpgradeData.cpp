// Reading the figures' data.
#include "progression/EpicUpgradeData.h"

#include "core/EnumJson.h"
#include "platform/data/JsonReader.h"

namespace cretacea {

EpicData JsonValue<EpicData>::Read(const JsonReader& at) {
  EpicData d;
  d.epicType = at.Get<EpicType>("epicType");
  d.icon = at.Get<std::string>("icon", "");
  d.shadow = at.Get<std::string>("shadow", "");
  d.model = at.Get<std::string>("model", "");
  d.title = at.Get<std::string>("title", "");
  d.description = at.Get<std::string>("description", "");
  d.lstFragment = at.Get<std::vector<int>>("lstFragment");
  d.lstValue = at.Get<std::vector<int>>("lstValue");
  // A level's bonus is read at the same index as its fragments.
  at.Require(!d.lstFragment.empty(), "lstFragment", "needs at least one level");
  at.Require(d.lstValue.size() == d.lstFragment.size(), "lstValue", "must have as many entries as lstFragment");
  for (size_t i = 0; i < d.lstFragment.size(); ++i)
    at.Require(d.lstFragment[i] >= 0, "lstFragment[" + std::to_string(i) + "]", "must not be negative");
  // A figure's bonus is a percentage or an amount added: a negative one takes from the park.
  for (size_t i = 0; i < d.lstValue.size(); ++i)
    at.Require(d.lstValue[i] >= 0, "lstValue[" + std::to_string(i) + "]", "must not be negative");
  return d;
}

EpicUpgradeData JsonValue<EpicUpgradeData>::Read(const JsonReader& at) {
  EpicUpgradeData d;
  d.lstEpicData = at.Get<std::vector<EpicData>>("lstEpicData");
  // Figures 11 to 13 belong to an attraction's own list.
  for (size_t i = 0; i < d.lstEpicData.size(); ++i) {
    EpicType type = d.lstEpicData[i].epicType;
    at.Require(static_cast<int>(type) <= static_cast<int>(EpicType::VIDEO_INCREASE_VIP_CAMPAIGN),
               "lstEpicData[" + std::to_string(i) + "].epicType",
               ToString(type) + " is a figure of an attraction, not a park-wide one");
  }
  return d;
}

}  // namespace cretacea
