// What the park's scenery scenes and the sea creature ask of the speech bubbles and of the analytics
// wrapper: hooks their owners connect (nothing shows where one is unconnected, as in a bare test
// scene). Reset with the engine.
#pragma once

#include <functional>
#include <string>

namespace cretacea {

class Transform;

class ParkLifeHooks {
 public:
  // BubbleTextContent::ActiveBubbleText: a localized line in a bubble at an anchor.
  static std::function<void(const std::string& key, Transform* anchor)> activeBubbleText;
  // BubbleTextEventBase: the chicken man's bubble at an anchor.
  static std::function<void(Transform* anchor)> showEventBubble;
  // BubbleTextManager::BubbleVip: the VIP bubble over a visitor's bubble point.
  static std::function<void(Transform* target)> bubbleVip;
  // FirebaseAnalyticScript::LogTapBuildingFishing with the new tap count.
  static std::function<void(int count)> logTapBuildingFishing;

  static void ActiveBubbleText(const std::string& key, Transform* anchor);
  static bool HasEventBubble() { return static_cast<bool>(showEventBubble); }
  static void ShowEventBubble(Transform* anchor);
  static void BubbleVip(Transform* target);
  static void LogTapBuildingFishing(int count);

  // Every hook unconnected.
  static void ResetProcessState();
};

}  // namespace cretacea
