// Renderer materials: shared until this renderer asks for its own.
#include "platform/render/Renderer.h"

namespace cretacea {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  shared_ = std::move(m);
  ownsCopy_ = false;
}

Material& Renderer::material() {
  if (!ownsCopy_) {
    shared_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    ownsCopy_ = true;
  }
  return *shared_;
}

}  // namespace cretacea
