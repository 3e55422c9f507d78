// The fishing trip's legs and waits.
#include "visitors/BoatControl.h"

#include "constructions/SendEventBase.h"
#include "core/ParkLifeHooks.h"
#include "core/Util.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Scheduler.h"
#include "visitors/Boat.h"
#include "visitors/Fisherman2.h"
#include "visitors/NPC.h"

namespace cretacea {
namespace {

// Runs the fishing trip as a chain of walks and timers, each step starting the next from its
// completion callback. WifeMoveToHusband opens the chain and sets _isProcessing, which blocks a
// second start until CompleteSession or Abort clears it. FishingLeg repeats itself through a timer
// until _tempNode is empty, then GoHome leads on to the store. The callbacks hold a Ref to this
// component and test it before use, so a late one does nothing once the component is gone.
constexpr double kBoardDelay = 1.0, kWifeHomeDelay = 2.0, kHusbandBubbleDelay = 2.5, kFishingSeconds = 2.0,
                 kStoreDelay = 0.5;

}  // namespace

void BoatControl::Start() {
  _sendEventBase = Ref<SendEventBase>(gameObject()->GetComponent<SendEventBase>());
  Util::SetShown(fishOnBoat, false);
  DisableAllFish();
}

// Called when a walker needed for the next step is missing. Clearing the flag and showing the
// symbol again puts the trip back in its startable state, as CompleteSession does.
void BoatControl::Abort(const char* who) {
  Log::Warning("The fishing trip \"{}\" lost its {}; the trip ends", name(), who);
  _isProcessing = false;
  ActiveItemSymbol();
}

void BoatControl::WifeMoveToHusband() {
  if (_isProcessing) return;
  NPC* wife = _womanWife.Get();
  if (!wife) {
    Log::Warning("The fishing trip \"{}\" has no wife to start it", name());
    return;
  }
  // Set only after the wife is known to exist, so a start that fails above leaves the trip free to
  // be tapped again.
  _isProcessing = true;
  Ref<BoatControl> self(this);
  wife->GotoPoint(kWifeMeetNode, [self] {
    if (BoatControl* b = self.Get()) b->WifeArrived();
  });
  DisableItemSymbol();
}

void BoatControl::WifeArrived() {
  ParkLifeHooks::ActiveBubbleText(keyOfWife, posOfwife.Get());
  Ref<BoatControl> self(this);
  // Both timers start together: the husband sets off at 1 second and the wife at 2, so their walks
  // can overlap. Nothing waits for her walk home, which is why a missing wife is skipped there
  // without ending the trip.
  Scheduler& s = Scheduler::Current();
  s.AddTimer(Id(), "BoatBoard", kBoardDelay, -1, true, [self] {
    if (BoatControl* b = self.Get()) b->FisherManMoveToBoat();
  });
  s.AddTimer(Id(), "BoatWifeHome", kWifeHomeDelay, -1, true, [self] {
    if (BoatControl* b = self.Get())
      if (NPC* wife = b->_womanWife.Get()) wife->GotoPoint(kWifeHomeNode, nullptr);
  });
}

void BoatControl::FisherManMoveToBoat() {
  Fisherman2* man = _fisherman2.Get();
  if (!man) return Abort("fisherman");
  Ref<BoatControl> self(this);
  man->GotoPoint(kJettyNode, [self] {
    if (BoatControl* b = self.Get()) b->OnCompleteMove();
  });
  Util::SetShown(fishOfFisherman, true);
  Util::SetShown(fishInFisherman, false);
  Scheduler::Current().AddTimer(Id(), "BoatHusbandBubble", kHusbandBubbleDelay, -1, true, [self] {
    if (BoatControl* b = self.Get()) ParkLifeHooks::ActiveBubbleText(b->keyOfHusband, b->posOfHusband.Get());
  });
}

void BoatControl::OnCompleteMove() {
  Util::SetShown(fishOfFisherman, false);
  Util::SetShown(fishInFisherman, false);
  Util::SetShown(fishOnBoat, true);
  DisableAllFish();
  GoToFishing();
}

void BoatControl::GoToFishing() {
  // Works on a copy, because FishingLeg erases the nodes it uses and listFishNode must stay whole
  // for the next trip.
  _tempNode = listFishNode;
  _count = 0;
  FishingLeg();
}

void BoatControl::FishingLeg() {
  if (_tempNode.empty()) {
    GoHome();
    return;
  }
  Boat* boat = _boat.Get();
  if (!boat) return Abort("boat");
  // Drawing an index and erasing its entry visits each listed entry once. With nodes 3, 7 and 9
  // left, index 1 sends the boat to 7 and leaves 3 and 9 for later legs.
  const auto i = static_cast<size_t>(Random::Default().Range(0, static_cast<int>(_tempNode.size())));
  const int node = _tempNode[i];
  _tempNode.erase(_tempNode.begin() + static_cast<std::ptrdiff_t>(i));
  Ref<BoatControl> self(this);
  boat->GotoPoint(node, [self] {
    BoatControl* b = self.Get();
    if (!b) return;
    Scheduler::Current().AddTimer(b->Id(), "BoatFishing", kFishingSeconds, -1, true, [self] {
      BoatControl* c = self.Get();
      if (!c) return;
      c->FishingLeg();
      // _count is the number of stops finished before this one, so the first stop shows
      // fishList[0]. The bounds check allows more nodes than fish: with three nodes and two fish,
      // the third stop shows nothing new.
      if (c->_count >= 0 && static_cast<size_t>(c->_count) < c->fishList.size())
        Util::SetShown(c->fishList[static_cast<size_t>(c->_count)], true);
      ++c->_count;
    });
  });
}

void BoatControl::GoHome() {
  Boat* boat = _boat.Get();
  if (!boat) return Abort("boat");
  Ref<BoatControl> self(this);
  boat->GotoPoint(kJettyNode, [self] {
    if (BoatControl* b = self.Get()) b->FisherManGotoStore();
  });
}

void BoatControl::FisherManGotoStore() {
  Fisherman2* man = _fisherman2.Get();
  if (!man) return Abort("fisherman");
  Ref<BoatControl> self(this);
  man->GotoPoint(kStoreDoorNode, [self] {
    if (BoatControl* b = self.Get()) b->AtStoreDoor();
  });
  Util::SetShown(fishOfFisherman, true);
  Util::SetShown(fishInFisherman, true);
  Util::SetShown(fishOnBoat, false);
  DisableAllFish();
}

void BoatControl::AtStoreDoor() {
  Util::SetShown(fishOfFisherman, false);
  Ref<BoatControl> self(this);
  Scheduler::Current().AddTimer(Id(), "BoatStore", kStoreDelay, -1, true, [self] {
    BoatControl* b = self.Get();
    if (!b) return;
    Fisherman2* man = b->_fisherman2.Get();
    if (!man) return b->Abort("fisherman");
    man->GotoPoint(kStoreNode, [self] {
      if (BoatControl* c = self.Get()) c->CompleteSession();
    });
    // The event and the particles go off as he leaves the door, while the trip still counts as
    // running; only his arrival at kStoreNode completes it.
    if (SendEventBase* hook = b->_sendEventBase.Get()) hook->SendEvent();
    if (ParticleSystem* fx = b->_particleSystem.Get()) fx->Play();
  });
}

void BoatControl::CompleteSession() {
  _isProcessing = false;
  ActiveItemSymbol();
}

void BoatControl::DisableAllFish() {
  for (const Ref<GameObject>& fish : fishList) Util::SetShown(fish, false);
}

void BoatControl::DisableItemSymbol() { Util::SetShown(itemSymbol, false); }
void BoatControl::ActiveItemSymbol() { Util::SetShown(itemSymbol, true); }

}  // namespace cretacea
