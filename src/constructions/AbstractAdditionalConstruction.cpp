// The visit bookkeeping shared by the side stops.
#include "constructions/AbstractAdditionalConstruction.h"

#include "constructions/VisitorHandOver.h"
#include "core/Util.h"
#include "platform/object/GameObject.h"
#include "visitors/Guest.h"

namespace cretacea {

void AbstractAdditionalConstruction::OnDestroy() {
  for (auto& [id, visit] : _visits)
    for (RoutineHandle& h : visit.pending) h.Stop();
  _visits.clear();
}

void AbstractAdditionalConstruction::TakeVisitor(Guest* guest) {
  if (!guest) return;
  if (!_guestManager) _guestManager = InterfaceRef<VisitorHandOver>::Of(VisitorHandOver::Find());
  InterfaceRef<VisitorHandOver> flow = _guestManager;
  VisitRef<Guest> visit(guest);
  ExecuteLogic(guest, [flow, visit] {
    VisitorHandOver* m = flow.Get();
    if (Guest* g = visit.Get(); m && g) m->CheckForNextGame(g);
  });
}

uint64_t AbstractAdditionalConstruction::BeginVisit(Guest* guest) {
  // A visitor that went back to the pool on its way here drops its arrival step with it, so its
  // visit would never end by itself: forget such visits whenever a new one begins.
  for (auto it = _visits.begin(); it != _visits.end();) {
    if (VisitGuest(it->first)) {
      ++it;
      continue;
    }
    for (RoutineHandle& h : it->second.pending) h.Stop();
    it = _visits.erase(it);
  }
  const uint64_t id = _nextVisit++;
  Visit& v = _visits[id];
  v.guest = VisitRef<Guest>(guest);
  return id;
}

Guest* AbstractAdditionalConstruction::VisitGuest(uint64_t visit) const {
  auto it = _visits.find(visit);
  if (it == _visits.end()) return nullptr;
  // Back in the pool or out again as another visitor: the visit is over.
  return it->second.guest.Get();
}

std::function<void()> AbstractAdditionalConstruction::Resume(uint64_t visit, std::function<void(Guest*)> step) {
  // The stop may be gone by then, or the visitor back in the pool: then the step is dropped.
  return [self = Ref<AbstractAdditionalConstruction>(this), visit, step = std::move(step)] {
    AbstractAdditionalConstruction* stop = self.Get();
    if (!stop) return;
    Guest* g = stop->VisitGuest(visit);
    if (!g) {
      stop->EndVisit(visit);
      return;
    }
    step(g);
  };
}

void AbstractAdditionalConstruction::WalkTo(uint64_t visit, int nodeId, std::function<void(Guest*)> arrived) {
  Guest* guest = VisitGuest(visit);
  if (!guest) {
    EndVisit(visit);
    return;
  }
  guest->GotoPoint(nodeId, Resume(visit, std::move(arrived)));
}

void AbstractAdditionalConstruction::Later(uint64_t visit, float seconds, std::function<void(Guest*)> step) {
  auto it = _visits.find(visit);
  if (it == _visits.end()) return;
  it->second.pending.push_back(Util::DelayFromSecond(seconds, Resume(visit, std::move(step))));
}

void AbstractAdditionalConstruction::EndVisit(uint64_t visit) {
  auto it = _visits.find(visit);
  if (it == _visits.end()) return;
  for (RoutineHandle& h : it->second.pending) h.Stop();
  _visits.erase(it);
}

}  // namespace cretacea
