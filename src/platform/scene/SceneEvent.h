// A scene-bound event: the actions the scene binds to it, run in binding order.
#pragma once

#include <functional>
#include <vector>

namespace cretacea {

using SceneEvent = std::vector<std::function<void()>>;

// Runs a copy of the bound actions, so an action may rebind the event while it runs.
inline void RaiseSceneEvent(const SceneEvent& event) {
  SceneEvent actions = event;
  for (auto& action : actions)
    if (action) action();
}

}  // namespace cretacea
