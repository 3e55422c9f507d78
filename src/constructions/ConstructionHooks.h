// The effects, sounds, bubbles and floating money text the constructions ask for, provided by the
// park's effect manager, audio manager, level-up firework, scale groups, bubble managers and money
// text. The park scene's assembly connects them; an unconnected one does nothing, so the rides and
// incomes run alike in a bare test scene. Reset with the engine.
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
  // EffectManager: pooled effects at a position; the collect-money effect is handed back to the caller.
  static std::function<void(const Vec3&)> showMoneyEffect;
  static std::function<void(const Vec3&)> showTakeGuestFx;
  static std::function<GameObject*(const Vec3&)> showCollectMoneyFx;
  // AudioManager: the ticket coin sound by its distance from the screen centre; an effect by audio id.
  static std::function<void(const Vec3&)> playBuyTicketSound;
  static std::function<void(const std::string&)> playAudioSound;
  // LevelUpFx: the level-up sound and firework.
  static std::function<void()> enableFireWork;
  // ScaleEffectGroup of a retired model: its pieces shrink away.
  static std::function<void(GameObject* model)> scaleDownAllObject;
  // GuestManagerBubbleText::ShowBubbleHappyAfterPlay: one rider after a ride (the bubble's own chance).
  static std::function<void(AbstractMovingObject* guest)> showBubbleHappyAfterPlay;
  // BubbleTextManager::ActiveDinoBubble: a ride animal's bubble at a point.
  static std::function<void(Transform* where)> activeDinoBubble;
  // MoneyEffect::StartEffect: starts a floating money text made from "Effects/MoneyEffect".
  static std::function<void(GameObject* text, double value)> startMoneyEffect;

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
