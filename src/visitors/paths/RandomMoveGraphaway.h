// Sends a mover to random nodes of its graph forever, pausing at each one.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>

namespace cretacea {

class AbstractMovingObject;
class Graphway;

class RandomMoveGraphaway : public Component {
 public:
  Ref<Graphway> _graphway;
  Ref<AbstractMovingObject> abstractMovingObject;
  // Seconds of pause at each node.
  float delayNextNode = 2.f;
  // Runs on arrival at each node, before the pause.
  std::function<void()> OnStayDelayToNextMove;
  // Runs at the start of each leg.
  std::function<void()> OnMove;

  void Start() override;

  void Move();
  // Id of a uniformly drawn node of the graph (the current one may come again); -1 without nodes.
  int GetRandomNode() const;
  void SetAbstractMoving(AbstractMovingObject* mover);
  void SetObjectAndDelay(AbstractMovingObject* mover, float delay);
  void SetDelayPerNode(float delay) { delayNextNode = delay; }

 private:
  void Arrived();
};

}  // namespace cretacea
