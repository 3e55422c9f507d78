// A placement of a model part: position, rotation (Euler degrees) and scale.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct TransformPrefabs {
  Vec3 position{0.f};
  Vec3 rotation{0.f};
  Vec3 scale{1.f};

  TransformPrefabs() = default;
  TransformPrefabs(float px, float py, float pz, float rx, float ry, float rz, float sx, float sy, float sz)
      : position(px, py, pz), rotation(rx, ry, rz), scale(sx, sy, sz) {}
};

template <>
struct JsonValue<TransformPrefabs> {
  static TransformPrefabs Read(const JsonReader& at);
};

}  // namespace cretacea
