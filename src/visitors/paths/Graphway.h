// A navigation graph: built from its authoring objects at creation, it answers path requests one at a
// time in FIFO order with an A* search that yields to the next frame every `pathfindFrameLimit`
// expansions, so that many movers asking at once never stall a frame.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "visitors/paths/GwJob.h"
#include "visitors/paths/GwNodeMap.h"
#include "visitors/paths/GwWaypoint.h"
#include "visitors/paths/PathSearch.h"

#include <deque>
#include <optional>
#include <vector>

namespace cretacea {

class Graphway : public Component {
 public:
  // The graph whose creation step ran last (empty once it is gone).
  static Graphway* instance();

  // Node expansions between two frame yields of a search (at least 1).
  int pathfindFrameLimit = 100;
  int editorNodeCounter = 0;  // authoring tool only
  GwNodeMap nodes;
  // The node expanded last by the running search (-1 at its start).
  int currentNodeID = -1;

  void Awake() override;
  void Update() override;

  // Queues a path from `origin` to the node's position as it is now. A node the graph lacks is logged
  // and the request is answered with no path in its turn. `requester`: the object whose destruction
  // cancels the request.
  void PathFind(const Vec3& origin, int nodeID, GwPathCallback callback, bool clampToEndNode = false,
                bool debugMode = false, ObjectId requester = {});
  // Queues a path from `origin` to any position.
  void PathFindWithPos(const Vec3& origin, const Vec3& targetPosition, GwPathCallback callback,
                       bool clampToEndNode = false, bool debugMode = false, ObjectId requester = {});
  // PathFind on the graph built last.
  static void FindPath(const Vec3& origin, int nodeId, GwPathCallback callback, bool clampToEndNode = false,
                       bool debugMode = false);
  // Drops the answers of every request made by `requester` (queued or being searched).
  void CancelJobs(ObjectId requester);

  Vec3 GetNodePositon(int id) const;
  // Id of the nearest node (the earlier in map order on equal distance), -1 for an empty graph.
  int ClosestNodeID(const Vec3& position) const;
  // Length of the connection from one node to the other through its bend points.
  float CalculatePathLength(int nodeIDFrom, int nodeIDTo) const;
  // Waypoints of the finished search, from the start node to `targetPosition`.
  std::vector<GwWaypoint> TracePath(const Vec3& targetPosition, int currentNodeID) const;

  const std::deque<GwJob>& jobs() const { return jobs_; }
  const GwJob* activeJob() const { return activeJob_; }

 private:
  void Build();
  int ClosestNodeIndex(const Vec3& position) const;
  Routine ProcessJob(GwJob* job);
  void Finish(std::optional<std::vector<GwWaypoint>> path);

  std::deque<GwJob> jobs_;  // head = the job being searched
  GwJob* activeJob_ = nullptr;
  RoutineHandle routine_;
  PathSearch search_;
};

}  // namespace cretacea
