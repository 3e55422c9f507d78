// Placeholder object removal.
#include "core/DestroyOnStartGroup.h"

#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace cretacea {

// Destroys each listed object that still exists; a reference whose object is gone yields null and
// is skipped.
void DestroyOnStartGroup::Start() {
  for (const Ref<GameObject>& r : _objects)
    if (GameObject* go = r.Get()) Destroy(go);
}

}  // namespace cretacea
