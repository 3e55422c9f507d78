// Placeholder mesh removal.
#include "core/DestroyMeshOnStart.h"

#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace cretacea {

// Destroys the first mesh renderer found on the object and stops; renderers of other kinds and
// further mesh renderers stay.
void DestroyMeshOnStart::Awake() {
  for (Renderer* r : gameObject()->GetComponents<Renderer>()) {
    if (r->kind() == RendererKind::Mesh) {
      Destroy(r);
      return;
    }
  }
}

}  // namespace cretacea
