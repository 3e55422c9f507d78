// The car park's fences, trees and rocks, basement rock and roof.
#include "constructions/CarParkModelManager.h"

#include "constructions/CarParkingFenceSlot.h"
#include "core/Util.h"
#include "platform/object/Transform.h"

namespace cretacea {
namespace {

// The direct children of an object (a copy: a tween never changes the hierarchy, but be safe).
std::vector<Transform*> ChildrenOf(GameObject* go) {
  if (!go) return {};
  return go->transform()->children();
}

}  // namespace

void CarParkModelManager::Awake() {
  _fencesGround.clear();
  for (CarParkingFenceSlot* fence : gameObject()->GetComponentsInChildren<CarParkingFenceSlot>(true)) {
    _fencesGround.emplace_back(fence->gameObject());
    fence->gameObject()->SetActive(false);
  }
  if (GameObject* roof = roofbasement.Get()) roof->SetActive(false);
}

void CarParkModelManager::ShowFencesSlot() {
  while (!_fencesGround.empty()) {
    GameObject* fence = _fencesGround.front().Get();
    _fencesGround.erase(_fencesGround.begin());
    if (!fence) continue;
    fence->SetActive(true);
    for (Transform* child : ChildrenOf(fence)) Util::ScaleUpStatic(child, false);
    return;
  }
}

void CarParkModelManager::DisableTreeAndRock() {
  if (treeAndRocks.empty()) return;
  GameObject* group = treeAndRocks.front().Get();
  treeAndRocks.erase(treeAndRocks.begin());
  // The group object itself stays; its pieces shrink away one after another.
  for (Transform* child : ChildrenOf(group)) Util::ScaleDownStatic(child, true);
}

void CarParkModelManager::DisableBasementRock() {
  for (Transform* child : ChildrenOf(_basementRock.Get())) Util::ScaleDownStatic(child, false);
}

void CarParkModelManager::ActiveRoofBasement() {
  GameObject* roof = roofbasement.Get();
  if (!roof) return;
  roof->SetActive(true);
  for (Transform* child : ChildrenOf(roof)) Util::ScaleUpStatic(child, false);
}

}  // namespace cretacea
