// Reading camera spots from data assets.
#include "core/CameraZoomData.h"

#include "platform/data/JsonGlm.h"
#include "platform/data/JsonReader.h"

namespace cretacea {

CameraZoomData JsonValue<CameraZoomData>::Read(const JsonReader& at) {
  CameraZoomData d;
  d.position = at.Get<Vec3>("position");
  d.level = at.Get<int>("level", 0);
  d.size = at.Get<float>("size");
  return d;
}

}  // namespace cretacea
