// Fades and gates a widget subtree: its alpha multiplies into everything drawn below it (groups nest by
// multiplying), `interactable` false makes the selectables below it non-interactable, `blocksRaycasts`
// false lets the pointer pass through the whole subtree.
#pragma once

#include "platform/object/Component.h"

namespace cretacea {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Awake() override;
  void OnDestroy() override;

  // Product of the alphas of the enabled groups on this object and its parents.
  static float AlphaOf(const GameObject* go);
  static bool InteractableOf(const GameObject* go);
  static bool BlocksRaycastsOf(const GameObject* go);
};

}  // namespace cretacea
