// The chicken-store scene's walk, bubble and reward.
#include "constructions/NewStore.h"

#include "constructions/SendEventBase.h"
#include "core/ParkLifeHooks.h"
#include "core/Util.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Scheduler.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {
namespace {

// Runs the scene as a chain in which each step starts the next: GoFishing sends the man out, his
// arrival calls AtYard, a timer there sends him back, and his return calls BackAtStore, whose own
// timer closes the scene. _isGoing is set at the start and cleared at the end, so the chain can't
// overlap itself. The callbacks hold a Ref to the store and test it before use, since the store
// may be gone when a walk or timer ends.
constexpr double kYardSeconds = 2.0;
constexpr double kLeaveSeconds = 1.0;

}  // namespace

void NewStore::Start() {
  if (AbstractMovingObject* man = _chickenMan.Get()) man->gameObject()->SetActive(false);
  _sendEventBase = Ref<SendEventBase>(gameObject()->GetComponent<SendEventBase>());
}

void NewStore::GoFishing() {
  if (_isGoing) return;
  // Checked before anything changes, so a store without a man keeps its icon and stays ready for
  // another call.
  AbstractMovingObject* man = _chickenMan.Get();
  if (!man) {
    Log::Warning("The chicken store \"{}\" has no chicken man", name());
    return;
  }
  _isGoing = true;
  Util::SetShown(fish, false);
  man->gameObject()->SetActive(true);
  Util::SetShown(symbolOfItem, false);
  Ref<NewStore> self(this);
  man->GotoPoint(fishPondNodeID, [self] {
    if (NewStore* s = self.Get()) s->AtYard();
  });
}

void NewStore::AtYard() {
  Ref<NewStore> self(this);
  _coroutine = Scheduler::Current().AddTimer(Id(), "ChickenYard", kYardSeconds, -1, true, [self] {
    NewStore* s = self.Get();
    if (!s) return;
    // The timer has fired, so its id no longer names a pending wait.
    s->_coroutine = 0;
    AbstractMovingObject* man = s->_chickenMan.Get();
    if (!man) {
      s->_isGoing = false;
      return;
    }
    // The catch appears only now, so he walks out empty-handed and carries it home.
    Util::SetShown(s->fish, true);
    man->GotoPoint(s->beginNode, [self] {
      if (NewStore* store = self.Get()) store->BackAtStore();
    });
  });
  // Drawn once per trip, while the yard wait is already running, so the bubble neither delays nor
  // prolongs the scene. With the default of 40, about two trips in five show it.
  if (ParkLifeHooks::HasEventBubble() && Util::IsCanOccurWithPercentage(percentageBubble))
    ParkLifeHooks::ShowEventBubble(bubbleTextPos.Get());
}

void NewStore::BackAtStore() {
  // Reward and effect come on arrival, one second before the man disappears and the icon returns.
  if (SendEventBase* hook = _sendEventBase.Get()) hook->SendEvent();
  if (ParticleSystem* fx = effectTakeFish.Get()) fx->Play();
  // The scene can be started again only once the man has gone in: a tap in this second would otherwise
  // send him out and then hide him on the way.
  Ref<NewStore> self(this);
  Scheduler::Current().AddTimer(Id(), "ChickenLeave", kLeaveSeconds, -1, true, [self] {
    NewStore* s = self.Get();
    if (!s) return;
    Util::SetShown(s->fish, false);
    if (AbstractMovingObject* man = s->_chickenMan.Get()) man->gameObject()->SetActive(false);
    Util::SetShown(s->symbolOfItem, true);
    s->_isGoing = false;
  });
}

}  // namespace cretacea
