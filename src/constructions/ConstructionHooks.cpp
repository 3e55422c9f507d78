// The constructions' calls to the park's managers and components, and the hooks connected by their owners.
#include "constructions/ConstructionHooks.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/LevelUpFx.h"
#include "core/ScaleEffectGroup.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "ui/MoneyEffect.h"

namespace cretacea {
namespace {

// Gives constructions one static place to request effects, sounds and bubbles. Managers are looked
// up on each call, while the two bubble hooks are static functions that stay empty until assigned.
// This initializer runs during static initialization and registers ResetProcessState with the
// engine, which empties the hooks.
const bool kResetRegistered = [] {
  Engine::OnReset(&ConstructionHooks::ResetProcessState);
  return true;
}();

}  // namespace

std::function<void(AbstractMovingObject*)> ConstructionHooks::showBubbleHappyAfterPlay;
std::function<void(Transform*)> ConstructionHooks::activeDinoBubble;

void ConstructionHooks::ShowMoneyEffect(const Vec3& position) {
  if (EffectManager::Instance()) EffectManager::Instance()->ShowMoneyEffect(position);
}
void ConstructionHooks::ShowTakeGuestFx(const Vec3& position) {
  if (EffectManager::Instance()) EffectManager::Instance()->ShowTakeGuestFx(position);
}
// Returns nullptr when there is no effect manager, so the caller must check the result before
// using it.
GameObject* ConstructionHooks::ShowCollectMoneyFx(const Vec3& position) {
  return EffectManager::Instance() ? EffectManager::Instance()->ShowCollectMoneyFx(position) : nullptr;
}
void ConstructionHooks::PlayBuyTicketSound(const Vec3& position) {
  if (AudioManager::Instance()) AudioManager::Instance()->PlayBuyTicketSound(position);
}
void ConstructionHooks::PlayAudioSound(const std::string& audioId) {
  if (AudioManager::Instance()) AudioManager::Instance()->PlayAudioSound(audioId);
}
void ConstructionHooks::EnableFireWork() {
  if (LevelUpFx* fx = LevelUpFx::_instance()) fx->EnableFireWork();
}
void ConstructionHooks::ScaleDownAllObject(GameObject* model) {
  // A null model skips the component search, and the group may sit anywhere below the model.
  if (ScaleEffectGroup* group = model ? model->GetComponentInChildren<ScaleEffectGroup>(true) : nullptr)
    group->ScaleDownAllObject();
}
// Calling an empty std::function would throw, so the hook is tested as well as the guest.
void ConstructionHooks::ShowBubbleHappyAfterPlay(AbstractMovingObject* guest) {
  if (showBubbleHappyAfterPlay && guest) showBubbleHappyAfterPlay(guest);
}
void ConstructionHooks::ActiveDinoBubble(Transform* where) {
  if (activeDinoBubble && where) activeDinoBubble(where);
}
// The text object must itself carry the MoneyEffect, since its children are not searched.
void ConstructionHooks::StartMoneyEffect(GameObject* text, double value) {
  if (MoneyEffect* effect = text ? text->GetComponent<MoneyEffect>() : nullptr) effect->StartEffect(value);
}

// After this HasDinoBubble returns false, and both hooks do nothing until they are assigned again.
void ConstructionHooks::ResetProcessState() {
  showBubbleHappyAfterPlay = nullptr;
  activeDinoBubble = nullptr;
}

}  // namespace cretacea
