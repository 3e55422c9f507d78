// The one move that waits behind a mover's current path.
#pragma once

#include <functional>

namespace cretacea {

struct MovingOrder {
  int NodeId = 0;
  std::function<void()> Callback;
  // Node 0 is a real node (figures and the fishing scene use it), so an order is marked by this flag
  // and not by a non-zero node id.
  bool HasOrder = false;
};

}  // namespace cretacea
