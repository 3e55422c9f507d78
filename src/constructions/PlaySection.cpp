// Park section: the tap target's collider and the land operations passed to the section's land.
#include "constructions/PlaySection.h"

#include "constructions/SectionObjectManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/World.h"
#include "ui/EventShowConstructionInfoPopup.h"

namespace cretacea {

// Ties a park section to its popup target and its land. Awake turns the target's collider off and
// fills in the land manager by section number; after that the manager of the attractions can look
// the section up and have the collider and the land switched. The four land methods only forward
// to the land manager and do nothing when there is none.
EventShowConstructionInfoPopup* PlaySection::ShowConstructionInfoPopup() const {
  return _showConstructionInfoPopup.Get();
}

// Null covers both a missing target and a target without a box collider, so callers need one test.
BoxCollider* PlaySection::TapCollider() const {
  EventShowConstructionInfoPopup* target = _showConstructionInfoPopup.Get();
  return target ? target->gameObject()->GetComponent<BoxCollider>() : nullptr;
}

void PlaySection::Awake() {
  // An unbuilt section opens no popup.
  if (BoxCollider* c = TapCollider()) {
    c->SetEnabled(false);
  } else {
    Log::Error("Section {} (\"{}\") has no tap target with a box collider", ToString(_sectionEnum), name());
  }
  // A land manager set in the scene takes precedence; the search runs only when none is set, and
  // the first one with the same section number wins.
  if (!_sectionObjectManager) {
    for (SectionObjectManager* m : World::Current().FindObjectsOfType<SectionObjectManager>(true))
      if (m->GetSectionEnum() == _sectionEnum) {
        _sectionObjectManager = Ref<SectionObjectManager>(m);
        break;
      }
  }
}

// Undoes the switch-off in Awake, so it has to run after it to have a lasting effect.
void PlaySection::EnableCollider() {
  if (BoxCollider* c = TapCollider()) c->SetEnabled(true);
}

void PlaySection::DeactivateWildAreaObject() {
  if (SectionObjectManager* m = _sectionObjectManager.Get()) m->DisableWildAres();
}

void PlaySection::ActivateBuildAreaObject() {
  if (SectionObjectManager* m = _sectionObjectManager.Get()) m->EnableBuildedArea();
}

void PlaySection::ActivateWildAreaObject() {
  if (SectionObjectManager* m = _sectionObjectManager.Get()) m->EnableWildArea();
}

void PlaySection::DeactivateBuildAreaObject() {
  if (SectionObjectManager* m = _sectionObjectManager.Get()) m->DisableBuildedAres();
}

}  // namespace cretacea
