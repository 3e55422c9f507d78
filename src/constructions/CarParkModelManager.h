// The car park's look as the player buys spaces: a fence appears around each opened place, a group of
// trees and rocks goes with each upgrade, the rock over the basement goes and its roof appears.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

#include <vector>

namespace cretacea {

class CarParkModelManager : public Component {
 public:
  // The fences not shown yet, in hierarchy order (found among the children at creation).
  std::vector<Ref<GameObject>> _fencesGround;
  // Scene: the groups of trees and rocks still standing, in the order they go.
  std::vector<Ref<GameObject>> treeAndRocks;
  Ref<GameObject> roofbasement;   // scene
  Ref<GameObject> _basementRock;  // scene

  void Awake() override;

  void ShowFencesSlot();
  void DisableTreeAndRock();
  void DisableBasementRock();
  void ActiveRoofBasement();
};

}  // namespace cretacea
