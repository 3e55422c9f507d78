// Water surfaces and the renderers handed to them.
#include "platform/render/WaterSurface.h"

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace cretacea {

// Keeps references to renderers that may die while listed: reading the list skips the dead ones,
// and a removal also clears them out.
void WaterSurface::AddRenderer(Renderer* r) {
  if (!r || Has(r)) return;
  renderers_.emplace_back(r);
}

void WaterSurface::RemoveRenderer(Renderer* r) {
  std::erase_if(renderers_, [&](const Ref<Renderer>& x) { return x == r || !x.Alive(); });
}

bool WaterSurface::Has(const Renderer* r) const {
  // Null is ruled out first, because the reference to a dead renderer can read as null too and
  // would match.
  return r && std::any_of(renderers_.begin(), renderers_.end(), [&](const Ref<Renderer>& x) { return x.Get() == r; });
}

std::vector<Renderer*> WaterSurface::renderers() const {
  std::vector<Renderer*> out;
  for (const auto& r : renderers_)
    if (Renderer* p = r.Get()) out.push_back(p);
  return out;
}

WaterSurface* WaterSurface::FindByTag(std::string_view tag) {
  // A tagged object without a water surface is passed over and the search goes on.
  for (GameObject* go : World::Current().FindGameObjectsWithTag(tag))
    if (auto* w = go->GetComponent<WaterSurface>()) return w;
  return nullptr;
}

}  // namespace cretacea
