// The effects, sounds, bubbles and floating money text the constructions ask for. Effects, sounds, the
// firework and scale groups go straight to the park's managers (nothing happens where a manager is
// missing, as in a bare test scene); the bubbles and the money text are hooks their owners connect.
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
  // MoneyEffect::StartEffect: starts a floating money text made from "Effects/MoneyEffect".
  static std::function<void(GameObject* text, double value)> startMoneyEffect;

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
  static void StartMoneyEffect(GameObject* text, double value);

  // Every hook unconnected.
  static void ResetProcessState();
};

}  // namespace cretacea
