// Base of every walker, driver and swimmer: asks its graph for a path, follows the waypoints with an
// eased speed, turns towards the next point, publishes its effective speed and runs one arrival action
// when the path ends. A move ordered while following a path waits as the one queued order.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reactive/Reactive.h"
#include "visitors/paths/GwWaypoint.h"
#include "visitors/paths/MovingOrder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace cretacea {

class CarPath;
class Graphway;

class AbstractMovingObject : public Component {
 public:
  using MoveAction = std::function<void()>;

  ~AbstractMovingObject() override = default;

  // The graph the mover moves on; set by the subclass at creation or by its spawner.
  Ref<Graphway> _graphway;
  float MAX_SPEED = 50.f;
  int ACCELERATION = 5;
  bool debugMode = false;
  // Points still to reach, the first being the one headed for; empty while standing.
  std::vector<GwWaypoint> waypoints;
  // The eased speed, 0 while standing.
  float speed = 0.f;
  // The effective speed: the head waypoint's speed factor times `speed`; 0 while standing.
  ReactiveValue<float> realSpeed{0.f};
  Ref<CarPath> _carPath;
  // Node id of the latest GotoPoint (shown when no path is found).
  int tempID = 0;

  // Goes to a node of the mover's graph; `OnCompleteMove` (may be empty) runs once on arrival. While a
  // path is followed the move is queued instead (replacing any queued one) and the pending arrival
  // action is dropped.
  void GotoPoint(int ID, MoveAction OnCompleteMove);
  // Drops the queued order and asks for the path at once.
  void GotoPoint2(int ID, MoveAction OnCompleteMove);
  // Goes to any position; never queued: a path that arrives replaces the one being followed.
  void GotoPosition(const Vec3& targetPos, MoveAction OnCompleteMove);
  // The graph's answer.
  void FindPathCallback(std::optional<std::vector<GwWaypoint>> path);
  // The head waypoint is reached.
  void NextWaypoint();
  void SetSpeed(float s) { MAX_SPEED = s; }
  // Stands still at once: no path, no queued order, no pending arrival action, and the answers of
  // path requests still under way are dropped (none of them moves the mover afterwards).
  void StopMoving();
  // The top speed (not the eased one).
  float GetCurrentSpeed() const { return MAX_SPEED; }

  const MoveAction& OnCompleteMoveEventCurrent() const { return _onCompleteMoveEventCurrent; }
  void SetOnCompleteMoveEventCurrent(MoveAction action);
  const MoveAction& OnCompleteMoveEventBefore() const { return _onCompleteMoveEventBefore; }
  void SetOnCompleteMoveEventBefore(MoveAction action) { _onCompleteMoveEventBefore = std::move(action); }
  const MovingOrder& movingOrder() const { return _movingOrder; }

  // The walk of the frame; a subclass that overrides these calls them first.
  void Update() override;
  // Drops the answers of the mover's pending path requests.
  void OnDestroy() override;

 protected:
  AbstractMovingObject() = default;

 private:
  void RequestPath(int ID, MoveAction OnCompleteMove);

  MoveAction _onCompleteMoveEventCurrent;
  MoveAction _onCompleteMoveEventBefore;
  // Arrival actions cannot be compared, so each one set gets a number: after running one, the pending
  // action is cleared only when it is still the one that ran.
  uint64_t currentSerial_ = 0;
  uint64_t nextSerial_ = 1;
  MovingOrder _movingOrder;
};

}  // namespace cretacea
