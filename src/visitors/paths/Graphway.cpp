// Navigation graph: building from the authoring objects, the request queue and the spread-out search.
#include "visitors/paths/Graphway.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

// The graph made last.
SceneSingleton<Graphway> s_lastBuilt;

// A NaN or infinite coordinate would spoil distance comparisons, so such points are kept out of
// nodes, bends and requests.
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Graphway* Graphway::instance() { return s_lastBuilt.Get(); }

void Graphway::Awake() {
  // With several graphs, the one that woke last serves the static FindPath.
  s_lastBuilt.Set(this);
  jobs_.clear();
  activeJob_ = nullptr;
  if (pathfindFrameLimit < 1) {
    Log::Error("Graphway \"{}\": pathfindFrameLimit {} is below 1; 1 is used.", name(), pathfindFrameLimit);
    pathfindFrameLimit = 1;
  }
  Build();
}

// Copies the authored children into plain graph data, nodes first because connections are resolved
// against them. A missing root ends the build before anything is changed; a bad entry is logged
// and skipped while the rest is still built.
void Graphway::Build() {
  Transform* nodesRoot = transform()->Find("Nodes");
  if (!nodesRoot) {
    Log::Error("Missing Graphway child object 'Nodes'.");
    return;
  }
  Transform* connectionsRoot = transform()->Find("Connections");
  if (!connectionsRoot) {
    Log::Error("Missing Graphway child object 'Connections'.");
    return;
  }

  nodes.Clear();
  for (Transform* child : nodesRoot->children()) {
    auto* authored = child->gameObject()->GetComponent<GraphwayNode>();
    if (!authored) {
      Log::Error("Graphway \"{}\": node object \"{}\" has no GraphwayNode; skipped.", name(), child->name());
      continue;
    }
    // -1 is what searches and lookups answer for "no node", so it cannot name one.
    if (authored->nodeID == -1) {
      Log::Error("Graphway \"{}\": node object \"{}\" has no node id; skipped.", name(), child->name());
      continue;
    }
    Vec3 p = child->position();
    if (!Finite(p)) {
      Log::Error("Graphway \"{}\": node {} has no valid position; skipped.", name(), authored->nodeID);
      continue;
    }
    nodes.InsertOrReplace(GwNode(authored->nodeID, p, child->rotation()));
  }

  for (Transform* child : connectionsRoot->children()) {
    auto* c = child->gameObject()->GetComponent<GraphwayConnection>();
    if (!c) {
      Log::Error("Graphway \"{}\": connection object \"{}\" has no GraphwayConnection; skipped.", name(),
                 child->name());
      continue;
    }
    std::vector<Vec3> subnodes;
    bool bendsValid = true;
    for (Transform* bend : child->children()) {
      subnodes.push_back(bend->position());
      bendsValid = bendsValid && Finite(subnodes.back());
    }
    if (!bendsValid) {
      Log::Error("Graphway \"{}\": connection \"{}\" has a bend point without a valid position; skipped.", name(),
                 child->name());
      continue;
    }
    // Bends are listed from A to B, so travel from B meets p1, p2, p3 as p3, p2, p1.
    std::vector<Vec3> reversed(subnodes.rbegin(), subnodes.rend());

    const auto type = c->connectionType;
    const bool fromA = type == GraphwayConnectionTypes::Bidirectional ||
                       type == GraphwayConnectionTypes::UnidirectionalAToB;
    const bool fromB = type == GraphwayConnectionTypes::Bidirectional ||
                       type == GraphwayConnectionTypes::UnidirectionalBToA;
    if (!fromA && !fromB) {
      Log::Error("Graphway \"{}\": connection \"{}\" has an unknown connection type {}; skipped.", name(),
                 child->name(), static_cast<int>(type));
      continue;
    }
    // No node is inserted during this loop, so both pointers stay usable while connections are
    // added.
    GwNode* a = nodes.Find(c->nodeIDA);
    GwNode* b = nodes.Find(c->nodeIDB);
    if (!a || !b) {
      Log::Error("Graphway \"{}\": connection \"{}\" names node {} that the graph lacks; skipped.", name(),
                 child->name(), a ? c->nodeIDB : c->nodeIDA);
      continue;
    }
    bool disabled = c->disabled;
    // The weight matters only for an enabled connection; an unusable one keeps the connection in
    // the graph but disabled.
    if (!disabled && !GwNode::UsableSpeedWeight(c->speedWeight)) {
      Log::Error("Graphway \"{}\": connection \"{}\" has speed weight {}; the connection is disabled.", name(),
                 child->name(), c->speedWeight);
      disabled = true;
    }
    // Each direction is stored on the node it leaves, so a one-way connection cannot be found from
    // its far end.
    if (fromA) a->AddConnection(c->nodeIDB, disabled, c->speedWeight, subnodes);
    if (fromB) b->AddConnection(c->nodeIDA, disabled, c->speedWeight, reversed);
  }

  // Positions, bends and weights have been copied by now, so the authoring objects are no longer
  // needed.
  Destroy(nodesRoot->gameObject());
  Destroy(connectionsRoot->gameObject());
}

void Graphway::Update() {
  // A search stopped by the object's deactivation is started again from scratch.
  if (activeJob_ && !routine_.IsRunning()) activeJob_ = nullptr;
  if (jobs_.empty() || activeJob_) return;
  // The pointer is held across frames while new requests are appended, so jobs_ has to be a
  // container whose elements stay in place on push_back. It is set before the routine starts
  // because TracePath reads it and Finish clears it.
  activeJob_ = &jobs_.front();
  routine_ = StartRoutine(this, ProcessJob(activeJob_));
}

// Only queues the request. The node id is turned into a position here, and the search later picks
// the nodes closest to both ends.
void Graphway::PathFind(const Vec3& origin, int nodeID, GwPathCallback callback, bool clampToEndNode,
                        bool debugMode, ObjectId requester) {
  GwJob job;
  job.origin = origin;
  job.callback = std::move(callback);
  job.clampToEndNode = clampToEndNode;
  job.debugMode = debugMode;
  job.requester = requester;
  if (const GwNode* n = nodes.Find(nodeID)) {
    job.targetPosition = n->position;
  } else {
    Log::Error("Graphway \"{}\" has no node {}; the request gets no path.", name(), nodeID);
    // The request is still queued, so its callback gets the empty answer in turn and not from
    // inside this call.
    job.unanswerable = true;
  }
  if (!Finite(origin)) {
    Log::Error("Graphway \"{}\": a path request starts at an invalid position; it gets no path.", name());
    job.unanswerable = true;
  }
  jobs_.push_back(std::move(job));
}

void Graphway::PathFindWithPos(const Vec3& origin, const Vec3& targetPosition, GwPathCallback callback,
                               bool clampToEndNode, bool debugMode, ObjectId requester) {
  GwJob job;
  job.origin = origin;
  job.targetPosition = targetPosition;
  job.callback = std::move(callback);
  job.clampToEndNode = clampToEndNode;
  job.debugMode = debugMode;
  job.requester = requester;
  if (!Finite(origin) || !Finite(targetPosition)) {
    Log::Error("Graphway \"{}\": a path request has an invalid position; it gets no path.", name());
    job.unanswerable = true;
  }
  jobs_.push_back(std::move(job));
}

void Graphway::FindPath(const Vec3& origin, int nodeId, GwPathCallback callback, bool clampToEndNode,
                        bool debugMode) {
  Graphway* g = instance();
  if (!g) {
    Log::Error("No Graphway to find a path to node {} on.", nodeId);
    return;
  }
  g->PathFind(origin, nodeId, std::move(callback), clampToEndNode, debugMode);
}

void Graphway::CancelJobs(ObjectId requester) {
  // An empty id would match every request queued with an empty id.
  if (!requester) return;
  // Jobs are marked and not erased, because the running search may still hold a pointer to the
  // front one.
  for (GwJob& job : jobs_)
    if (job.requester == requester) job.cancelled = true;
}

Vec3 Graphway::GetNodePositon(int id) const {
  if (const GwNode* n = nodes.Find(id)) return n->position;
  // An unknown id yields the zero vector, which may also be a real node's position; only the log
  // tells them apart.
  Log::Error("Graphway \"{}\" has no node {}.", name(), id);
  return Vec3(0.f);
}

int Graphway::ClosestNodeIndex(const Vec3& position) const { return nodes.ClosestIndex(position); }

int Graphway::ClosestNodeID(const Vec3& position) const {
  int i = ClosestNodeIndex(position);
  // The index is a place in the node list, the id is the authored number; -1 is the id that Build
  // refuses.
  return i < 0 ? -1 : nodes.AtIndex(static_cast<size_t>(i)).nodeID;
}

// Measures the direct link between two nodes, not a searched route. Without a stored connection in
// that direction a default-built one is measured.
float Graphway::CalculatePathLength(int nodeIDFrom, int nodeIDTo) const {
  const GwNode* from = nodes.Find(nodeIDFrom);
  const GwNode* to = nodes.Find(nodeIDTo);
  if (!from || !to) {
    Log::Error("Graphway \"{}\" has no node {}.", name(), from ? nodeIDTo : nodeIDFrom);
    return 0.f;
  }
  static const GwConnection kStraight;
  const GwConnection* c = from->FindConnection(nodeIDTo);
  return PathSearch::ConnectionLength(*from, c ? *c : kStraight, *to);
}

// Follows the parent marks from the last node back to the start and reverses the result. For a
// route 1, 2, 3 without bends to target T it collects T, 3, 2, 1 and returns 1, 2, 3, T; with
// clampToEndNode set, T is left out.
std::vector<GwWaypoint> Graphway::TracePath(const Vec3& targetPosition, int currentNode) const {
  std::vector<GwWaypoint> path;
  path.reserve(32);
  if (!activeJob_ || !activeJob_->clampToEndNode) path.push_back({targetPosition, 1.f});
  const GwNode* node = currentNode == -1 ? nullptr : nodes.Find(currentNode);
  if (node) {
    // Parents always lead back to the search's start; the bound only guards a misuse on stale marks.
    for (size_t steps = 0; node->parentNodeID != -1 && steps < nodes.size(); ++steps) {
      const GwNode* parent = PathSearch::ParentOf(nodes, *node);
      if (!parent) break;
      const GwConnection* c = parent->FindConnection(node->nodeID);
      // A point carries the weight of the connection that leads to it, and so do that connection's
      // bends.
      float weight = c ? c->speedWeight : 1.f;
      path.push_back({node->position, weight});
      if (c)
        for (auto s = c->subnodes.rbegin(); s != c->subnodes.rend(); ++s) path.push_back({*s, weight});
      node = parent;
    }
    path.push_back({node->position, 1.f});
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// Searches for one job, spread over frames. Every way out passes through Finish; a routine that
// ended without it would leave the job at the front, and Update would start it again.
Routine Graphway::ProcessJob(GwJob* job) {
  if (job->cancelled || job->unanswerable) {
    Finish(std::nullopt);
    co_return;
  }
  const int start = ClosestNodeIndex(job->origin);
  const int target = ClosestNodeIndex(job->targetPosition);
  if (start < 0 || target < 0) {
    Finish(std::nullopt);
    co_return;
  }
  // The parent marks are kept in the nodes themselves, so searches cannot overlap and the path
  // must be traced before the next one begins.
  search_.Begin(nodes, start, target);
  currentNodeID = -1;
  bool found = false;
  // Counts expansions from 1: with a limit of 3 the search waits a frame after the third, sixth
  // and ninth.
  int counter = 1;
  while (search_.HasOpen() && !found) {
    found = search_.ExpandNext();
    currentNodeID = nodes.AtIndex(static_cast<size_t>(search_.currentIndex())).nodeID;
    if (job->debugMode) {
      co_await Seconds(0.25);
      ++counter;
    } else if (counter % std::max(1, pathfindFrameLimit) == 0) {
      co_await NextFrame();
      ++counter;
    } else {
      ++counter;
    }
    // Other code runs during the waits above and may have cancelled the job.
    if (job->cancelled) {
      Finish(std::nullopt);
      co_return;
    }
  }
  // A cancel during this pause is caught in Finish, which then skips the callback.
  if (job->debugMode) co_await Seconds(1.0);
  if (found) Finish(TracePath(job->targetPosition, currentNodeID));
  else Finish(std::nullopt);
}

void Graphway::Finish(std::optional<std::vector<GwWaypoint>> path) {
  // The job leaves the queue before its answer runs, so the answer may queue new requests freely.
  GwJob job = std::move(jobs_.front());
  // The pointer ProcessJob holds is dead from here on, so it must not touch the job after calling
  // Finish.
  jobs_.pop_front();
  activeJob_ = nullptr;
  if (job.callback && !job.cancelled) job.callback(std::move(path));
}

}  // namespace cretacea
