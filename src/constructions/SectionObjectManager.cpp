// Section land: hide, show, pop in and shrink away, each object after its own random delay.
#include "constructions/SectionObjectManager.h"

#include "core/Util.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace cretacea {

// Switches a section between wild and built scenery. Awake records every object's authored scale
// before any animation can alter it, then hides the built objects and pops the wild ones in. PopIn
// relies on those records, so they must be taken first.
void SectionObjectManager::Awake() {
  scales_.clear();
  for (const auto& list : {&wildObjects, &buildedObjects})
    for (const Ref<Transform>& r : *list)
      if (Transform* t = r.Get()) scales_.push_back({r, t->localScale()});
  for (const Ref<Transform>& r : buildedObjects)
    if (Transform* t = r.Get()) t->gameObject()->SetActive(false);
  for (const Ref<Transform>& r : wildObjects)
    if (Transform* t = r.Get()) PopIn(t);
}

void SectionObjectManager::PopIn(Transform* t) {
  for (const Remembered& m : scales_)
    if (m.target == t) {
      // Restores the full size before growing: an object authored at scale 2 and shrunk to 0 would
      // otherwise have 0 as its starting scale here.
      t->SetLocalScale(m.scale);
      break;
    }
  Util::ScaleUpStatic(t, true);
}

void SectionObjectManager::EnableWildArea() {
  for (const Ref<Transform>& r : wildObjects)
    if (Transform* t = r.Get()) PopIn(t);
}

void SectionObjectManager::DisableWildAres() {
  for (const Ref<Transform>& r : wildObjects)
    if (Transform* t = r.Get()) Util::ScaleDownStatic(t, true);
}

void SectionObjectManager::EnableBuildedArea() {
  for (const Ref<Transform>& r : buildedObjects)
    if (Transform* t = r.Get()) {
      // Built objects are hidden by deactivation, so they must be active again before they pop in.
      // Wild objects are only shrunk and need no such step.
      t->gameObject()->SetActive(true);
      PopIn(t);
    }
}

void SectionObjectManager::DisableBuildedAres() {
  for (const Ref<Transform>& r : buildedObjects)
    if (Transform* t = r.Get()) t->gameObject()->SetActive(false);
}

}  // namespace cretacea
