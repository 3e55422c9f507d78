// Reading glm vectors from data assets.
#include "platform/data/JsonGlm.h"

namespace cretacea {

// Reads either form through the float reader, so a bad component is reported at its own path, such
// as "pos[1]" or "pos.y"; other object keys are ignored.
glm::vec3 JsonValue<glm::vec3>::Read(const JsonReader& at) {
  if (at.Json().is_array()) {
    std::vector<JsonReader> xyz = at.Elements();
    at.Require(xyz.size() == 3, "", "expected 3 numbers [x, y, z]");
    return {xyz[0].As<float>(), xyz[1].As<float>(), xyz[2].As<float>()};
  }
  if (at.Json().is_object()) return {at.Get<float>("x"), at.Get<float>("y"), at.Get<float>("z")};
  at.FailType("[x, y, z] or {\"x\", \"y\", \"z\"}");
}

}  // namespace cretacea
