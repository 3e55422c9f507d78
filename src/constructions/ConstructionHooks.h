// The effects, sounds, bubbles and floating money text the constructions ask for. Effects, sounds, the
// firework, scale groups and the money text go straight to the park's managers and components (nothing
// happens where one is missing, as in a bare test scene); the bubbles are hooks their owners connect.
// Reset with the engine.
#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <string>

namespace cretacea {

class AbstractMovingObject;
class GameObject;
class Transform;

class ConstructionHooks {
 public:
  // GuestManagerBubbleText::ShowBubbleHappyAfterPlay: one rider after a ride (the bubble's own chance).
  static std::function<void(AbstractMovingObject* guest)> showBubbleHappyAfterPlay;
  // BubbleTextManager::ActiveDinoBubble: a ride animal's bubble at a point.
  static std::function<void(Transform* where)> activeDinoBubble;

  // EffectManager, AudioManager, LevelUpFx and the retired model's ScaleEffectGroup.
  static void ShowMoneyEffect(const Vec3& position);
  static void ShowTakeGuestFx(const Vec3& position);
  static GameObject* ShowCollectMoneyFx(const Vec3& position);
  static void PlayBuyTicketSound(const Vec3& position);
  static void PlayAudioSound(const std::string& audioId);
  static void EnableFireWork();
  static void ScaleDownAllObject(GameObject* model);
  static void ShowBubbleHappyAfterPlay(AbstractMovingObject* guest);
  // The bubble manager is there.
  static bool HasDinoBubble() { return static_cast<bool>(activeDinoBubble); }
  static void ActiveDinoBubble(Transform* where);
  // MoneyEffect::StartEffect on a floating money text made from "Effects/MoneyEffect".
  static void StartMoneyEffect(GameObject* text, double value);

  // Every hook unconnected.
  static void ResetProcessState();
};

}  // namespace cretacea
