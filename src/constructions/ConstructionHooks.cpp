// Calls through the connected hooks; an unconnected hook does nothing.
#include "constructions/ConstructionHooks.h"

#include "platform/engine/Engine.h"

namespace cretacea {
namespace {

const bool kResetRegistered = [] {
  Engine::OnReset(&ConstructionHooks::ResetProcessState);
  return true;
}();

}  // namespace

std::function<void(const Vec3&)> ConstructionHooks::showMoneyEffect;
std::function<void(const Vec3&)> ConstructionHooks::showTakeGuestFx;
std::function<GameObject*(const Vec3&)> ConstructionHooks::showCollectMoneyFx;
std::function<void(const Vec3&)> ConstructionHooks::playBuyTicketSound;
std::function<void(const std::string&)> ConstructionHooks::playAudioSound;
std::function<void()> ConstructionHooks::enableFireWork;
std::function<void(GameObject*)> ConstructionHooks::scaleDownAllObject;
std::function<void(AbstractMovingObject*)> ConstructionHooks::showBubbleHappyAfterPlay;
std::function<void(Transform*)> ConstructionHooks::activeDinoBubble;
std::function<void(GameObject*, double)> ConstructionHooks::startMoneyEffect;

void ConstructionHooks::ShowMoneyEffect(const Vec3& position) {
  if (showMoneyEffect) showMoneyEffect(position);
}
void ConstructionHooks::ShowTakeGuestFx(const Vec3& position) {
  if (showTakeGuestFx) showTakeGuestFx(position);
}
GameObject* ConstructionHooks::ShowCollectMoneyFx(const Vec3& position) {
  return showCollectMoneyFx ? showCollectMoneyFx(position) : nullptr;
}
void ConstructionHooks::PlayBuyTicketSound(const Vec3& position) {
  if (playBuyTicketSound) playBuyTicketSound(position);
}
void ConstructionHooks::PlayAudioSound(const std::string& audioId) {
  if (playAudioSound) playAudioSound(audioId);
}
void ConstructionHooks::EnableFireWork() {
  if (enableFireWork) enableFireWork();
}
void ConstructionHooks::ScaleDownAllObject(GameObject* model) {
  if (scaleDownAllObject && model) scaleDownAllObject(model);
}
void ConstructionHooks::ShowBubbleHappyAfterPlay(AbstractMovingObject* guest) {
  if (showBubbleHappyAfterPlay && guest) showBubbleHappyAfterPlay(guest);
}
void ConstructionHooks::ActiveDinoBubble(Transform* where) {
  if (activeDinoBubble && where) activeDinoBubble(where);
}
void ConstructionHooks::StartMoneyEffect(GameObject* text, double value) {
  if (startMoneyEffect && text) startMoneyEffect(text, value);
}

void ConstructionHooks::ResetProcessState() {
  showMoneyEffect = nullptr;
  showTakeGuestFx = nullptr;
  showCollectMoneyFx = nullptr;
  playBuyTicketSound = nullptr;
  playAudioSound = nullptr;
  enableFireWork = nullptr;
  scaleDownAllObject = nullptr;
  showBubbleHappyAfterPlay = nullptr;
  activeDinoBubble = nullptr;
  startMoneyEffect = nullptr;
}

}  // namespace cretacea
