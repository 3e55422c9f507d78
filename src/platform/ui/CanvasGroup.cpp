// Canvas groups: alpha and gates gathered from an object up through its parents.
#include "platform/ui/CanvasGroup.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/RectTransform.h"

namespace cretacea {

// Combines the enabled groups on an object and all its ancestors, walking up to the root on each
// query. Alphas multiply, so nested values of 0.5 and 0.5 give 0.25, while for the two gates a
// single closed group is enough to refuse. A null object gives the neutral answer, 1 or true.
// Creating or destroying a group also notifies RectTransform that its parts changed.
void CanvasGroup::Awake() { RectTransform::PartsChanged(); }
void CanvasGroup::OnDestroy() { RectTransform::PartsChanged(); }

float CanvasGroup::AlphaOf(const GameObject* go) {
  float a = 1.f;
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled()) a *= g->alpha;
  return a;
}

bool CanvasGroup::InteractableOf(const GameObject* go) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* go) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->blocksRaycasts) return false;
  return true;
}

}  // namespace cretacea
