// The fishing scene's walk, catch and reward.
#include "constructions/Store.h"

#include "constructions/SendEventBase.h"
#include "core/Util.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Scheduler.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {
namespace {

// Plays one fishing trip as a chain of callbacks: GoFishing sends the fisherman to the pond,
// AtPond waits this long, then shows the fish, starts the walk back and fires the hook. _isGoing
// is held from the tap until he is back or found missing.
constexpr double kCatchSeconds = 2.0;

}  // namespace

void Store::Start() {
  if (AbstractMovingObject* man = _fisherman.Get()) man->gameObject()->SetActive(false);
  _sendEventBase = Ref<SendEventBase>(gameObject()->GetComponent<SendEventBase>());
}

void Store::GoFishing() {
  if (_isGoing) return;
  AbstractMovingObject* man = _fisherman.Get();
  // Checked before _isGoing is set, so a later tap can try again.
  if (!man) {
    Log::Warning("The fishing scene \"{}\" has no fisherman", name());
    return;
  }
  _isGoing = true;
  Util::SetShown(fish, false);
  man->gameObject()->SetActive(true);
  Ref<Store> self(this);
  man->GotoPoint(fishPondNodeID, [self] {
    if (Store* s = self.Get()) s->AtPond();
  });
}

void Store::AtPond() {
  Ref<Store> self(this);
  Scheduler::Current().AddTimer(Id(), "StoreCatch", kCatchSeconds, -1, true, [self] {
    Store* s = self.Get();
    if (!s) return;
    AbstractMovingObject* man = s->_fisherman.Get();
    // The fisherman may have gone during the wait. Clearing the flag here keeps the scene from
    // ignoring taps for good.
    if (!man) {
      s->_isGoing = false;
      return;
    }
    Util::SetShown(s->fish, true);
    man->GotoPoint(s->beginNode, [self] {
      Store* store = self.Get();
      if (!store) return;
      Util::SetShown(store->fish, false);
      if (AbstractMovingObject* m = store->_fisherman.Get()) m->gameObject()->SetActive(false);
      store->_isGoing = false;
    });
    // The hook fires as the walk back starts, not on arrival.
    s->SendNotify();
    if (ParticleSystem* fx = s->effectTakeFish.Get()) fx->Play();
  });
}

void Store::SendNotify() {
  if (SendEventBase* hook = _sendEventBase.Get()) hook->SendEvent();
}

}  // namespace cretacea
