// A camera spot of a construction: where the camera looks and how far it zooms in, by level.
#pragma once

#include "platform/math/Math.h"

namespace cretacea {

template <class T>
struct JsonValue;
class JsonReader;

struct CameraZoomData {
  Vec3 position{0.f};
  int level = 0;
  float size = 0.f;
};

template <>
struct JsonValue<CameraZoomData> {
  static CameraZoomData Read(const JsonReader& at);
};

}  // namespace cretacea
