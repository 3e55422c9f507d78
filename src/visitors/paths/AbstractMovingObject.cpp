// Moving objects: path requests, the queued order, the per-frame walk and the arrival action.
#include "visitors/paths/AbstractMovingObject.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "visitors/paths/Graphway.h"

#include <algorithm>

namespace cretacea {

// Turns move orders into path requests and walks the answers. A request returns at once; the graph
// answers later through FindPathCallback, which fills the waypoints that Update follows frame by
// frame. Reaching the last one makes NextWaypoint run the arrival action and then start the queued
// order, if there is one.
void AbstractMovingObject::SetOnCompleteMoveEventCurrent(MoveAction action) {
  _onCompleteMoveEventCurrent = std::move(action);
  currentSerial_ = _onCompleteMoveEventCurrent ? nextSerial_++ : 0;
}

void AbstractMovingObject::GotoPoint(int ID, MoveAction OnCompleteMove) {
  tempID = ID;
  if (!waypoints.empty()) {
    _movingOrder.NodeId = ID;
    _movingOrder.Callback = std::move(OnCompleteMove);
    _movingOrder.HasOrder = true;
    // With no action left, NextWaypoint goes straight to the queued order when the current path
    // ends.
    SetOnCompleteMoveEventCurrent(nullptr);
    return;
  }
  RequestPath(ID, std::move(OnCompleteMove));
}

void AbstractMovingObject::GotoPoint2(int ID, MoveAction OnCompleteMove) {
  _movingOrder = MovingOrder{};
  RequestPath(ID, std::move(OnCompleteMove));
}

void AbstractMovingObject::RequestPath(int ID, MoveAction OnCompleteMove) {
  Graphway* graph = _graphway.Get();
  if (!graph) {
    Log::Error("\"{}\" has no graph to move on; it stays where it is.", name());
    return;
  }
  // The answer can come frames later, so the mover is reached through a Ref that is checked then,
  // not through a raw pointer.
  Ref<AbstractMovingObject> self(this);
  graph->PathFind(
      transform()->position(), ID,
      [self](std::optional<std::vector<GwWaypoint>> path) {
        if (AbstractMovingObject* m = self.Get()) m->FindPathCallback(std::move(path));
      },
      false, false, Id());
  // Without a new action the pending one stays and runs at the end of the new path.
  if (OnCompleteMove) SetOnCompleteMoveEventCurrent(std::move(OnCompleteMove));
}

void AbstractMovingObject::GotoPosition(const Vec3& targetPos, MoveAction OnCompleteMove) {
  Graphway* graph = _graphway.Get();
  if (!graph) {
    Log::Error("\"{}\" has no graph to move on; it stays where it is.", name());
    return;
  }
  Ref<AbstractMovingObject> self(this);
  graph->PathFindWithPos(
      transform()->position(), targetPos,
      [self](std::optional<std::vector<GwWaypoint>> path) {
        if (AbstractMovingObject* m = self.Get()) m->FindPathCallback(std::move(path));
      },
      false, false, Id());
  if (OnCompleteMove) SetOnCompleteMoveEventCurrent(std::move(OnCompleteMove));
}

void AbstractMovingObject::FindPathCallback(std::optional<std::vector<GwWaypoint>> path) {
  // When no path is found, the waypoints and the pending action stay as they were.
  if (path) {
    waypoints = std::move(*path);
    return;
  }
  Log::Info("Path to target position not found! {} ID: {}", name(), tempID);
}

void AbstractMovingObject::NextWaypoint() {
  if (waypoints.size() > 1) {
    waypoints.erase(waypoints.begin());
    return;
  }
  MoveAction action = _onCompleteMoveEventCurrent;
  // The action may set a new one while it runs; the number taken here shows afterwards whether it
  // did.
  const uint64_t serial = currentSerial_;
  // Cleared before the action runs, so that a GotoPoint made inside it requests a path at once
  // instead of being queued.
  waypoints.clear();
  if (action) {
    _onCompleteMoveEventBefore = action;
    action();
    // An action that ordered a new move with an action of its own keeps that one pending.
    if (currentSerial_ == serial) SetOnCompleteMoveEventCurrent(nullptr);
  }
  if (_movingOrder.HasOrder) {
    // GotoPoint2 resets the member, so the order is copied out first.
    MovingOrder order = _movingOrder;
    GotoPoint2(order.NodeId, std::move(order.Callback));
  }
}

void AbstractMovingObject::Update() {
  if (waypoints.empty()) {
    speed = 0.f;
    realSpeed.Set(0.f);
    return;
  }
  const float dt = Time::deltaTime();
  const GwWaypoint head = waypoints.front();
  Transform* t = transform();

  // From 0 towards 50 with acceleration 5 and a 0.02 s frame the blend is 0.1, giving 5 and then
  // 9.5. The clamp keeps a long frame from overshooting.
  speed = Math::Lerp(speed, MAX_SPEED, Math::Clamp01(dt * static_cast<float>(ACCELERATION)));
  speed = std::clamp(speed, 0.f, std::max(0.f, MAX_SPEED));

  const Vec3 position = t->position();
  const Vec3 d = head.position - position;
  // A zero offset gives no direction to look in, so the turn is skipped.
  if (d != Vec3(0.f))
    t->SetRotation(Math::Nlerp(t->rotation(), Math::LookRotation(d), Math::Clamp01(speed * 0.5f * dt)));

  const Vec3 moved = Math::MoveTowards(position, head.position, dt * head.speed * speed);
  t->SetPosition(moved);
  realSpeed.Set(head.speed * speed);

  if (Math::Distance(moved, head.position) < 0.1f) NextWaypoint();
}

void AbstractMovingObject::StopMoving() {
  waypoints.clear();
  speed = 0.f;
  realSpeed.Set(0.f);
  _movingOrder = MovingOrder{};
  SetOnCompleteMoveEventCurrent(nullptr);
  // This only marks the requests; the graph removes them when their turn comes.
  if (Graphway* graph = _graphway.Get()) graph->CancelJobs(Id());
}

void AbstractMovingObject::OnDestroy() {
  if (Graphway* graph = _graphway.Get()) graph->CancelJobs(Id());
}

}  // namespace cretacea
