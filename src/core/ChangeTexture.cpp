// Texture switching on this object's own materials.
#include "core/ChangeTexture.h"

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"

namespace cretacea {

void ChangeTexture::SwitchTexture(const std::string& texture) {
  bool mesh = false;
  bool skinned = false;
  for (Renderer* r : gameObject()->GetComponents<Renderer>()) {
    // The first renderer of each kind, as the object has at most one of each.
    bool& done = r->kind() == RendererKind::Mesh ? mesh : skinned;
    if (done) continue;
    done = true;
    r->material().mainTexture = texture;
  }
}

}  // namespace cretacea
