// The crocodile scene's legs: the man to the boat, the boat to the store, the man to the store and
// back, the boat home, the man to the crocodile.
#include "constructions/CrocodileArea.h"

#include "constructions/SendEventBase.h"
#include "core/ParkLifeHooks.h"
#include "core/Util.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Scheduler.h"
#include "visitors/Boat.h"
#include "visitors/Fisherman2.h"

namespace cretacea {
namespace {

constexpr double kBubbleSeconds = 2.0;
constexpr double kShopSeconds = 1.0;

// Sends a walker of the scene to a node; the next step runs on arrival while the scene lives. A walker
// that is gone ends the run so the scene can be started again.
template <class Walker>
void Send(CrocodileArea* area, const Ref<Walker>& who, int node, void (CrocodileArea::*next)(),
          bool& processing) {
  Walker* w = who.Get();
  if (!w) {
    Log::Warning("The crocodile scene \"{}\" lost one of its walkers; the run ends", area->name());
    processing = false;
    return;
  }
  Ref<CrocodileArea> self(area);
  w->GotoPoint(node, [self, next] {
    if (CrocodileArea* a = self.Get()) (a->*next)();
  });
}

}  // namespace

void CrocodileArea::Start() {
  _sendEventBase = Ref<SendEventBase>(gameObject()->GetComponent<SendEventBase>());
  Util::SetShown(fishOnBoat, false);
}

void CrocodileArea::ManGoToBoat() {
  if (_isProcessing) return;
  Util::SetShown(itemSymbol, false);
  _isProcessing = true;
  Send(this, _CrocodileMan, kBoatNode, &CrocodileArea::ManAtBoat, _isProcessing);
  Ref<CrocodileArea> self(this);
  Scheduler::Current().AddTimer(Id(), "CrocodileBubble", kBubbleSeconds, -1, true, [self] {
    if (CrocodileArea* a = self.Get())
      ParkLifeHooks::ActiveBubbleText(a->keyOfCrocodileMan, a->bubblePosCrocodileMan.Get());
  });
}

void CrocodileArea::ManAtBoat() {
  Send(this, boat, kStoreJettyNode, &CrocodileArea::BoatAtStore, _isProcessing);
  Util::SetShown(crealOfBoat, true);
}

void CrocodileArea::BoatAtStore() {
  Util::SetShown(crealOfBoat, false);
  Util::SetShown(creelOfMan, true);
  Util::SetShown(fishOfMan, false);
  Send(this, _CrocodileMan, kStoreNode, &CrocodileArea::ManAtStore, _isProcessing);
}

void CrocodileArea::ManAtStore() {
  Ref<CrocodileArea> self(this);
  Scheduler::Current().AddTimer(Id(), "CrocodileShop", kShopSeconds, -1, true, [self] {
    CrocodileArea* a = self.Get();
    if (!a) return;
    Send(a, a->_CrocodileMan, kStoreJettyNode, &CrocodileArea::ManBackAtJetty, a->_isProcessing);
    Util::SetShown(a->fishOfMan, true);
  });
}

void CrocodileArea::ManBackAtJetty() {
  Send(this, boat, kBoatNode, &CrocodileArea::BoatHome, _isProcessing);
  Util::SetShown(crealOfBoat, true);
  Util::SetShown(fishOnBoat, true);
  Util::SetShown(creelOfMan, false);
  Util::SetShown(fishOfMan, false);
}

void CrocodileArea::BoatHome() {
  Send(this, _CrocodileMan, kCrocodileNode, &CrocodileArea::ManAtCrocodile, _isProcessing);
  Util::SetShown(fishOfMan, true);
  Util::SetShown(creelOfMan, true);
  Util::SetShown(crealOfBoat, false);
  Util::SetShown(fishOnBoat, false);
}

void CrocodileArea::ManAtCrocodile() {
  if (ParticleSystem* fx = effectMoney.Get()) fx->Play();
  Util::SetShown(_fishGroup, true);
  if (SendEventBase* hook = _sendEventBase.Get()) hook->SendEvent();
  Util::SetShown(fishOfMan, false);
  Util::SetShown(creelOfMan, false);
  _isProcessing = false;
  Util::SetShown(itemSymbol, true);
}

}  // namespace cretacea
