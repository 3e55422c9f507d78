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

  // Starts a leg; the first call (from Start or from the code that added the wanderer) also marks it
  // started, so a wanderer set going at run time is not started a second time by its Start.
  void Move();
  // Stops wandering: the pause under way and the leg being walked no longer lead to another leg.
  void Stop();
  bool IsWandering() const { return _started && !_stopped; }
  // Id of a uniformly drawn node of the graph (the current one may come again); -1 without nodes.
  int GetRandomNode() const;
  void SetAbstractMoving(AbstractMovingObject* mover);
  void SetObjectAndDelay(AbstractMovingObject* mover, float delay);
  void SetDelayPerNode(float delay) { delayNextNode = delay; }

 private:
  void Arrived();

  bool _started = false;
  bool _stopped = false;
  // Raised by every Move and Stop: a pause or an arrival of an earlier leg reads a different number.
  unsigned _leg = 0;
};

}  // namespace cretacea
