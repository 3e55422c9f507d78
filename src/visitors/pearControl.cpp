// The pearl opens on "EnableInvestReward" and closes on "OpenRewardInvesterRewardInvestor".
#include "visitors/pearControl.h"

#include "core/ConstString.h"
#include "platform/animator/Animator.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"

namespace cretacea {

// Switches the pearl between two states, each made of an animator trigger and the glow being shown
// or hidden. Start closes it first, so it begins in a known state, and then ties one bus message
// to each state.
void pearControl::Start() {
  ClosePearl();
  Ref<pearControl> self(this);
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      ConstString::EnableInvestReward,
      [self](const Message&) {
        // The message may come after the component is gone, so it is looked up again.
        if (pearControl* p = self.Get()) p->OpenPearl();
      },
      Id());
  bus.AddListener(
      ConstString::OpenRewardInvestorRewardInvestor,
      [self](const Message&) {
        if (pearControl* p = self.Get()) p->ClosePearl();
      },
      Id());
}

void pearControl::OpenPearl() {
  // Animator and glow are tested separately, so either works without the other.
  if (Animator* a = m_Animator.Get()) a->SetTrigger(Open);
  if (GameObject* glow = fx.Get()) glow->SetActive(true);
}

void pearControl::ClosePearl() {
  if (Animator* a = m_Animator.Get()) a->SetTrigger(Close);
  if (GameObject* glow = fx.Get()) glow->SetActive(false);
}

}  // namespace cretacea
