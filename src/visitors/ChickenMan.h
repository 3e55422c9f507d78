// Scenery walker: the chicken keeper, on the ChickenManPath graph, with the anchor of his bubbles.
#pragma once

#include "platform/object/Ref.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {

class Transform;

class ChickenMan : public AbstractMovingObject {
 public:
  Ref<Transform> bubblePos;  // scene: where his speech bubbles show

  // Takes the graph of the object that carries the ChickenManPath marker.
  void Awake() override;
};

}  // namespace cretacea
