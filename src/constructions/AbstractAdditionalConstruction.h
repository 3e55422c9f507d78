// Base of every side stop (food stand, restroom, photo spot): it serves a visitor and then calls the
// visitor flow back exactly once. It keeps the pending steps of each visit apart, because a visitor is
// a pooled object that may come back as someone else: a step runs only while the same visit is under
// way, and every pending step ends with the stop.
#pragma once

#include "constructions/VisitorStop.h"
#include "platform/object/Component.h"
#include "platform/object/InterfaceRef.h"
#include "platform/object/VisitRef.h"
#include "platform/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace cretacea {

class Guest;
class VisitorHandOver;

class AbstractAdditionalConstruction : public Component, public VisitorStop {
 public:
  using Callback = std::function<void()>;

  // Serves the visitor, then runs the callback once.
  virtual void ExecuteLogic(Guest* guest, Callback callback) = 0;

  // The visitor flow's stop between two attractions.
  Kind StopKind() const override { return Kind::SideStop; }
  // A stop that stands serves anyone; it decides by its own chance whether the visitor goes.
  bool CanTakeVisitor() override { return true; }
  // Serves the visitor, then hands it back to the flow to choose its next attraction (while the same
  // visit is under way).
  void TakeVisitor(Guest* guest) override;

  void OnDestroy() override;

  // Visits whose steps are still pending.
  int PendingVisits() const { return static_cast<int>(_visits.size()); }

 protected:
  // Opens a visit of this visitor (its current pool visit); returns its number.
  uint64_t BeginVisit(Guest* guest);
  // The visitor of a visit, while that same visit is under way (see VisitRef); else nullptr.
  Guest* VisitGuest(uint64_t visit) const;
  // Walks the visitor to a node; `arrived` runs on arrival while the visit is under way.
  void WalkTo(uint64_t visit, int nodeId, std::function<void(Guest*)> arrived);
  // Runs `step` after `seconds` of game time while the visit is under way; the handle is kept with it.
  void Later(uint64_t visit, float seconds, std::function<void(Guest*)> step);
  // Forgets a visit and stops its pending steps.
  void EndVisit(uint64_t visit);

 private:
  // `step` wrapped to run only while this stop lives and the visit is under way.
  std::function<void()> Resume(uint64_t visit, std::function<void(Guest*)> step);

  struct Visit {
    VisitRef<Guest> guest;
    std::vector<RoutineHandle> pending;
  };
  std::map<uint64_t, Visit> _visits;
  // The visitor flow, found at the first visitor.
  InterfaceRef<VisitorHandOver> _guestManager;
  uint64_t _nextVisit = 1;
};

}  // namespace cretacea
