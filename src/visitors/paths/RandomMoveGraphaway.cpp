// Wandering between random graph nodes, with a pause at each node on the global dispatcher.
#include "visitors/paths/RandomMoveGraphaway.h"

#include "core/Util.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "visitors/paths/AbstractMovingObject.h"
#include "visitors/paths/Graphway.h"

namespace cretacea {

// Keeps a mover wandering by a loop of callbacks: Move draws a node and sends the mover there, the
// arrival calls Arrived, and Arrived schedules the next Move after the pause. The leg number ties
// these steps together, since a callback carrying an old number does nothing. Start enters the
// loop when the mover supplies a graph and no leg has begun yet.
void RandomMoveGraphaway::Start() {
  if (_started) return;
  if (AbstractMovingObject* m = abstractMovingObject.Get()) _graphway = m->_graphway;
  if (_graphway.Get()) Move();
}

void RandomMoveGraphaway::Stop() {
  _stopped = true;
  // With leg 3 being walked, this makes the number 4, so the arrival that carries 3 is ignored.
  ++_leg;
}

void RandomMoveGraphaway::Move() {
  _started = true;
  _stopped = false;
  // Taken before OnMove runs, so a Stop or Move made inside that callback already outdates this
  // leg.
  const unsigned leg = ++_leg;
  if (OnMove) OnMove();
  const int node = GetRandomNode();
  if (node == -1) {
    Log::Warning("\"{}\" has no graph nodes to wander to.", name());
    return;
  }
  if (AbstractMovingObject* m = abstractMovingObject.Get()) {
    Ref<RandomMoveGraphaway> self(this);
    m->GotoPoint(node, [self, leg] {
      if (RandomMoveGraphaway* w = self.Get(); w && w->_leg == leg) w->Arrived();
    });
  }
}

void RandomMoveGraphaway::Arrived() {
  if (OnStayDelayToNextMove) OnStayDelayToNextMove();
  // The pause runs on the dispatcher, not on this component, so the restart checks that the wanderer
  // and its mover still live.
  Ref<RandomMoveGraphaway> self(this);
  Ref<AbstractMovingObject> mover = abstractMovingObject;
  const unsigned leg = _leg;
  Util::DelayFromSecond(delayNextNode, [self, mover, leg] {
    RandomMoveGraphaway* w = self.Get();
    if (w && mover.Get() && w->_leg == leg) w->Move();
  });
}

int RandomMoveGraphaway::GetRandomNode() const {
  const Graphway* g = _graphway.Get();
  if (!g || g->nodes.empty()) return -1;
  const int index = Random::Default().Range(0, static_cast<int>(g->nodes.size()));
  // The draw is by position in the list, but GotoPoint is given the node's id.
  return g->nodes.AtIndex(static_cast<size_t>(index)).nodeID;
}

void RandomMoveGraphaway::SetAbstractMoving(AbstractMovingObject* mover) {
  abstractMovingObject = Ref<AbstractMovingObject>(mover);
  // A null mover leaves the earlier graph in place.
  if (mover) _graphway = mover->_graphway;
}

void RandomMoveGraphaway::SetObjectAndDelay(AbstractMovingObject* mover, float delay) {
  abstractMovingObject = Ref<AbstractMovingObject>(mover);
  delayNextNode = delay;
  Move();
}

}  // namespace cretacea
