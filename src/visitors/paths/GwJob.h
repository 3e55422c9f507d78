// One queued path request of a navigation graph.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Object.h"
#include "visitors/paths/GwWaypoint.h"

#include <functional>
#include <optional>
#include <vector>

namespace cretacea {

// Receives the waypoints of the path (the receiver owns them), or nothing when no path exists.
using GwPathCallback = std::function<void(std::optional<std::vector<GwWaypoint>>)>;

struct GwJob {
  Vec3 origin{0.f};
  Vec3 targetPosition{0.f};
  GwPathCallback callback;
  bool clampToEndNode = false;
  bool debugMode = false;

  // The requester; its destruction cancels the job so the answer reaches nobody.
  ObjectId requester;
  bool cancelled = false;
  // The request named a node the graph lacks (or had unusable positions): answered with no path.
  bool unanswerable = false;
};

}  // namespace cretacea
