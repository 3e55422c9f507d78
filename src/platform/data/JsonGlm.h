// Reading glm vectors from data assets: [x, y, z] or {"x": .., "y": .., "z": ..}.
#pragma once

#include "platform/data/JsonReader.h"

#include <glm/vec3.hpp>

namespace cretacea {

template <>
struct JsonValue<glm::vec3> {
  static glm::vec3 Read(const JsonReader& at);
};

}  // namespace cretacea
