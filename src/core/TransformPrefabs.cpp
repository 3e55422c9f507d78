// Reading model placements from data assets.
#include "core/TransformPrefabs.h"

#include "platform/data/JsonGlm.h"
#include "platform/data/JsonReader.h"

namespace cretacea {

TransformPrefabs JsonValue<TransformPrefabs>::Read(const JsonReader& at) {
  TransformPrefabs t;
  t.position = at.Get<Vec3>("position");
  t.rotation = at.Get<Vec3>("rotation", Vec3(0.f));
  t.scale = at.Get<Vec3>("scale", Vec3(1.f));
  return t;
}

}  // namespace cretacea
