// The attraction's 3D model per ticket-price level: a table of resource paths, read from a data asset.
#pragma once

#include <string>
#include <vector>

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct ModelLevelData {
  int level = 0;    // the ticket-price level from which this model is shown
  std::string url;  // resource path of the model's object template
};

struct ModelLevelDataScriptableObject {
  // In ascending level, the first at level 0 (checked when read from a file).
  std::vector<ModelLevelData> _modelLevelDatas;

  const std::vector<ModelLevelData>& ModelLevelDatas() const { return _modelLevelDatas; }
};

template <>
struct JsonValue<ModelLevelData> {
  static ModelLevelData Read(const JsonReader& at);
};
template <>
struct JsonValue<ModelLevelDataScriptableObject> {
  static ModelLevelDataScriptableObject Read(const JsonReader& at);
};

}  // namespace cretacea
