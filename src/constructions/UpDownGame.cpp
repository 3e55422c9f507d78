// Up-and-down ride: seat upgrades and rides go to its cars; riders walk from the cars to the exit.
#include "constructions/UpDownGame.h"

#include <algorithm>

#include "constructions/ConstructionHooks.h"
#include "constructions/QueueGuest.h"
#include "constructions/SplinePingPongPathGame.h"
#include "constructions/VisitorHandOver.h"
#include "core/ConstString.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/object/VisitRef.h"
#include "visitors/Line.h"
#include "visitors/paths/AbstractMovingObject.h"

namespace cretacea {
namespace {

// A rider that stood at the far position (its model was swapped during the ride) comes out at the exit.
constexpr float kFarAwayX = 900.f;

}  // namespace

// Passes seat upgrades, ride starts and the count of ready seats to one SplinePingPongPathGame,
// and keeps the queue and the release of riders here. _tempListGuest ties the two halves together:
// ExecuteLogicPlay gives it to the mechanism, and ReleaseGuest later sends the same riders back to
// the visitor flow one by one. While the mechanism is not found, ready seats count as 0.
void UpDownGame::Start() {
  AbstractPlayableConstruction::Start();
  splinePingPongPathGame();
}

SplinePingPongPathGame* UpDownGame::splinePingPongPathGame() { return FindMechanism(_splinePingPongPathGame); }

void UpDownGame::CallbackUpgradeSeating() {
  if (SplinePingPongPathGame* m = splinePingPongPathGame()) m->UpGradeSeat();
}

void UpDownGame::ExecuteLogicPlay(std::function<void()> callback) {
  if (SplinePingPongPathGame* m = splinePingPongPathGame())
    m->StartMove(std::move(callback), _tempListGuest, GetTimeOfPlay(), _cooldownUi);
}

void UpDownGame::GetGuestInLineToPlay() {
  if (!_line || _line->slots.empty()) return;
  // The smaller number wins: with a slotCount of 8 and 6 opened seats, 6 is asked for.
  TakeStandingGuests(std::min(slotCount, GetOpenedSeat()));
}

int UpDownGame::ReadySeats() {
  SplinePingPongPathGame* m = splinePingPongPathGame();
  return m ? m->ReadySeats() : 0;
}

// The front slot comes back whether or not a guest stands on it; without a queue the result is
// nullptr.
std::shared_ptr<Slot> UpDownGame::GetFirstFreeNode() const {
  return _line && !_line->slots.empty() ? _line->slots.front() : nullptr;
}

Routine UpDownGame::ReleaseGuest() {
  Ref<UpDownGame> self(this);
  // A copy, because the loop is suspended between riders and the member list may change meanwhile.
  const auto riders = _tempListGuest;
  for (const Ref<AbstractMovingObject>& r : riders) {
    if (AbstractMovingObject* g = r.Get()) {
      const SectionNodeData& nodes = NodeData();
      // A rider past x 900, or one with no exit node to walk to, is put straight at outPosition().
      if (g->transform()->position().x > kFarAwayX || !nodes.outNode) {
        g->transform()->SetPosition(outPosition());
        if (VisitorHandOver* flow = guestManager()) {
          flow->CheckForAdditionalConstruction(g);
        } else {
          Log::Error("The attraction {} has no visitor flow to hand a rider to", ToString(constructionType));
        }
        // The hand-over may have taken the rider away, so it is looked up again before its
        // position is used.
        if (AbstractMovingObject* still = r.Get()) {
          ConstructionHooks::ShowTakeGuestFx(still->transform()->position());
          if (QueueGuest* q = QueueGuest::Of(still)) q->SetIsInLine(false);
        }
      } else {
        if (QueueGuest* q = QueueGuest::Of(g)) q->SetIsInLine(false);
        // The rider walks from its car to the exit, then goes on with its visit.
        VisitRef<AbstractMovingObject> who(g);
        g->GotoPoint(nodes.outNode->number, [self, who] {
          AbstractMovingObject* walker = who.Get();
          if (!walker) return;
          VisitorHandOver* flow = self ? self->guestManager() : VisitorHandOver::Find();
          if (flow) {
            flow->CheckForAdditionalConstruction(walker);
          } else {
            Log::Error("No visitor flow takes the rider at the up-and-down ride's exit");
          }
        });
      }
    }
    co_await Seconds(kReleaseInterval);
    // The ride may be destroyed during the wait; no member may be touched after that.
    if (!self) co_return;
  }
  // Reached once the last rider is sent off and its wait is over; walkers may still be on their
  // way to the exit.
  EndRelease();
}

}  // namespace cretacea
