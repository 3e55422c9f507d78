// The scenery scenes' bubble and analytics hooks.
#include "core/ParkLifeHooks.h"

#include "platform/engine/Engine.h"

namespace cretacea {
namespace {

// Forwards scene requests to four static hooks, calling a hook only when a function is assigned,
// so callers need no check of their own. The hooks are shared by the whole process. A callback
// registered with the engine during static initialization empties them, so their owners have to
// assign them again after a reset.
const bool kResetRegistered = [] {
  Engine::OnReset(&ParkLifeHooks::ResetProcessState);
  return true;
}();

}  // namespace

std::function<void(const std::string&, Transform*)> ParkLifeHooks::activeBubbleText;
std::function<void(Transform*)> ParkLifeHooks::showEventBubble;
std::function<void(Transform*)> ParkLifeHooks::bubbleVip;
std::function<void(int)> ParkLifeHooks::logTapBuildingFishing;

void ParkLifeHooks::ActiveBubbleText(const std::string& key, Transform* anchor) {
  if (activeBubbleText) activeBubbleText(key, anchor);
}
void ParkLifeHooks::ShowEventBubble(Transform* anchor) {
  if (showEventBubble) showEventBubble(anchor);
}
void ParkLifeHooks::BubbleVip(Transform* target) {
  if (bubbleVip) bubbleVip(target);
}
void ParkLifeHooks::LogTapBuildingFishing(int count) {
  if (logTapBuildingFishing) logTapBuildingFishing(count);
}

// Assigning null also destroys whatever the functions captured, so no hook keeps captures from
// before the reset.
void ParkLifeHooks::ResetProcessState() {
  activeBubbleText = nullptr;
  showEventBubble = nullptr;
  bubbleVip = nullptr;
  logTapBuildingFishing = nullptr;
}

}  // namespace cretacea
