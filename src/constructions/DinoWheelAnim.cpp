// Ride animal: run on the ride's start message, idle (and maybe a bubble) on its stop message.
#include "constructions/DinoWheelAnim.h"

#include "constructions/ConstructionHooks.h"
#include "core/Util.h"
#include "platform/animator/Animator.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenGroup.h"

namespace cretacea {

int DinoWheelAnim::Run() {
  static const int id = Animator::StringToHash("Run");
  return id;
}

int DinoWheelAnim::Idle() {
  static const int id = Animator::StringToHash("Idle");
  return id;
}

void DinoWheelAnim::Start() {
  if (tweenAnimations.empty())
    for (TweenGroup* g : gameObject()->GetComponents<TweenGroup>()) tweenAnimations.emplace_back(g);
  OnStop();
  MessageBus& bus = MessageBus::Current();
  if (!eventStartReceived.empty())
    bus.AddListener(
        eventStartReceived, [this](const Message&) { OnStart(); }, Id());
  if (!eventStopReceived.empty())
    bus.AddListener(
        eventStopReceived, [this](const Message&) { OnStop(); }, Id());
}

void DinoWheelAnim::OnStart() {
  for (const Ref<TweenGroup>& r : tweenAnimations)
    if (TweenGroup* g = r.Get()) g->Play();
  // A trigger stays set until a transition takes it: the one of the other state must not linger.
  if (Animator* a = dinoAnimator.Get()) {
    a->ResetTrigger(Idle());
    a->SetTrigger(Run());
  }
}

void DinoWheelAnim::OnStop() {
  for (const Ref<TweenGroup>& r : tweenAnimations)
    if (TweenGroup* g = r.Get()) g->Pause();
  if (Animator* a = dinoAnimator.Get()) {
    a->ResetTrigger(Run());
    a->SetTrigger(Idle());
  }
  if (Util::IsCanOccurWithPercentage(percentageDinoBubble) && dinoBubblePos && ConstructionHooks::HasDinoBubble())
    ConstructionHooks::ActiveDinoBubble(dinoBubblePos.Get());
}

}  // namespace cretacea
