// Reading a model table: the levels must rise from 0, so every ticket-price level has a model.
#include "constructions/ModelLevelData.h"

#include "platform/data/JsonReader.h"

namespace cretacea {

// Reads the model table of a ticket-price attraction from JSON, one entry at a time, and checks
// each entry's order against the one stored before it. An empty array passes through with no check
// and gives an empty table.
ModelLevelData JsonValue<ModelLevelData>::Read(const JsonReader& at) {
  ModelLevelData d;
  d.level = at.Get<int>("level");
  d.url = at.Get<std::string>("url");
  at.Require(!d.url.empty(), "url", "must name a model template");
  return d;
}

ModelLevelDataScriptableObject JsonValue<ModelLevelDataScriptableObject>::Read(const JsonReader& at) {
  ModelLevelDataScriptableObject d;
  auto entries = at.Array("_modelLevelDatas");
  for (size_t i = 0; i < entries.size(); ++i) {
    ModelLevelData e = entries[i].As<ModelLevelData>();
    if (i == 0) {
      entries[i].Require(e.level == 0, "level", "the first model must be at level 0");
    } else {
      // Strictly greater: levels 0, 3, 7 meet this, while 0, 3, 3 do not. Calling back() is valid
      // because every earlier pass has stored its entry.
      entries[i].Require(e.level > d._modelLevelDatas.back().level, "level",
                         "levels must rise from one model to the next");
    }
    d._modelLevelDatas.push_back(std::move(e));
  }
  return d;
}

}  // namespace cretacea
