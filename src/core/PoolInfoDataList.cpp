// Reading pool entries: pool name, templates, initial size and growth.
#include "core/PoolInfoDataList.h"

#include "platform/data/JsonReader.h"

namespace cretacea {

// Builds the list from one JSON object: an optional name, then the entries of "PoolInfos" in their
// order. Each entry is checked through its own reader before it is added.
PoolInfoDataList JsonValue<PoolInfoDataList>::Read(const JsonReader& at) {
  PoolInfoDataList list;
  list.name = at.Get<std::string>("name", "");
  for (const JsonReader& e : at.Array("PoolInfos")) {
    PoolInfo info;
    info.name = e.Get<std::string>("name");
    info.templates = e.Get<std::vector<std::string>>("templates");
    e.Require(!info.templates.empty(), "templates", "a pool needs at least one template");
    info.initialSize = e.Get<int>("initialSize", 0);
    e.Require(info.initialSize >= 0, "initialSize", "must not be negative");
    // An omitted initialSize reads as 0 and an omitted growth as 1; an explicit 0 is accepted for
    // the size but not for the growth.
    info.growth = e.Get<int>("growth", 1);
    e.Require(info.growth >= 1, "growth", "must be at least 1");
    list.PoolInfos.push_back(std::move(info));
  }
  return list;
}

}  // namespace cretacea
