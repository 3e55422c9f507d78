// Reading the islands; unlocked attractions resolve against the park's attraction list.
#include "constructions/IslandData.h"

#include "core/EnumJson.h"
#include "platform/data/JsonReader.h"

#include <fmt/format.h>

namespace cretacea {

// Builds the islands in the order of the JSON array, checking each number as it is read and
// resolving each attraction type against the list passed in. That list must therefore be read
// before the islands.
IslandData IslandData::FromJson(const JsonReader& at, const ListGameInParkData& games) {
  IslandData d;
  for (const JsonReader& e : at.Array("lstIslandData")) {
    IslandItem item;
    item.icon = e.Get<std::string>("icon", "");
    item.title = e.Get<std::string>("title", "");
    item.content = e.Get<std::string>("content", "");
    item.multiplier = e.Get<int>("multiplier");
    e.Require(item.multiplier >= 0, "multiplier", "must not be negative");
    item.price = e.Get<double>("price");
    e.Require(item.price >= 0, "price", "must not be negative");
    for (const JsonReader& g : e.Array("lstGameInParkAvailable")) {
      auto type = g.As<ConstructionType>();
      const GameInParkData* found = nullptr;
      // The first match is enough, because reading the attraction list rejects a type that is
      // listed twice.
      for (const auto& data : games.lstGameInParkContentData)
        if (data.constructionType == type) {
          found = &data;
          break;
        }
      // Relies on Fail not returning, since found is dereferenced right after.
      if (!found) g.Fail("", fmt::format("{} is not in the attraction list", ToString(type)));
      // Stores a full copy of the record, so later changes to games don't reach the island.
      item.lstGameInParkAvailable.push_back(*found);
    }
    d.lstIslandData.push_back(std::move(item));
  }
  // The player stands on the first island from the start.
  at.Require(!d.lstIslandData.empty(), "lstIslandData", "needs at least the first island");
  return d;
}

}  // namespace cretacea
