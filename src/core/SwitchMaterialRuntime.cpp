// Water surfaces to the water renderer.
#include "core/SwitchMaterialRuntime.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/WaterSurface.h"

namespace cretacea {

// Picks the setter's tag, finds the water surface by it and then a renderer of this object.
// Nothing is changed until all three steps have succeeded; a failure logs an error and returns.
void SwitchMaterialRuntime::Start() {
  const char* tag = nullptr;
  switch (_waterSetter) {
    case WaterSetter::Ocean:
      tag = "OceanSetter";
      break;
    case WaterSetter::Lake:
      tag = "LakeSetter";
      break;
  }
  // The switch has no default, so a number outside the enum leaves the tag null and ends here.
  if (!tag) {
    Log::Error("SwitchMaterialRuntime on \"{}\": water setter {} is out of range", name(),
               static_cast<int>(_waterSetter));
    return;
  }
  WaterSurface* water = WaterSurface::FindByTag(tag);
  if (!water) {
    Log::Error("SwitchMaterialRuntime on \"{}\": no water setter tagged \"{}\"; the surface keeps its look", name(), tag);
    return;
  }
  Renderer* renderer = gameObject()->GetComponentInChildren<Renderer>();
  if (!renderer) {
    Log::Error("SwitchMaterialRuntime on \"{}\": no renderer to hand to \"{}\"", name(), tag);
    return;
  }
  waterSetter_ = Ref<WaterSurface>(water);
  // The shader goes in before the renderer is handed over, so AddRenderer receives a renderer that
  // already has it.
  renderer->material().shader = shader;
  water->AddRenderer(renderer);
}

}  // namespace cretacea
