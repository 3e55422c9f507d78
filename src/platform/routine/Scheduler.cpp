// Routine and timer bookkeeping: resumption rules, stopping, hosts.
#include "platform/routine/Scheduler.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <exception>

namespace cretacea {
namespace {
// Waits end when the elapsed time reaches the duration up to this much rounding.
constexpr double kWaitEpsilon = 1e-6;
// Ids are unique for the whole process, so a handle kept across an engine reset names nothing.
uint64_t nextId_ = 1;
}  // namespace

Scheduler::Scheduler(const TimeState& time) : time_(time) {}

Scheduler::~Scheduler() {
  for (auto& e : entries_) {
    // Marked before the frame is freed, so a Stop that reaches this entry from a local's
    // destructor returns early.
    e->stopped = true;
    if (e->handle) e->handle.destroy();
    e->handle = {};
  }
}

Scheduler& Scheduler::Current() { return Engine::Get().scheduler(); }

// The pointer is good until the next Sweep. Stopped entries are still found until then, so callers
// must check the stopped flag.
Scheduler::Entry* Scheduler::Find(uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

RoutineHandle Scheduler::Start(Routine routine, ObjectId host) {
  if (!routine) return {};
  return RoutineHandle(StartEntry(routine.Release(), host, !host));
}

// Takes ownership of the coroutine frame. The entry is in all the lookup tables before the first
// resume, because the routine may start children, stop itself or stop its host before it reaches
// its first wait.
uint64_t Scheduler::StartEntry(Routine::Handle h, ObjectId host, bool dispatcher) {
  auto e = std::make_unique<Entry>();
  Entry* raw = e.get();
  raw->id = nextId_++;
  raw->handle = h;
  raw->host = host;
  raw->dispatcher = dispatcher;
  h.promise().entry = raw->id;
  entries_.push_back(std::move(e));
  byId_[raw->id] = raw;
  if (!dispatcher) byHost_[host.Key()].push_back(raw->id);
  uint64_t id = raw->id;
  Resume(raw);  // runs at once up to its first wait
  return id;
}

// Does nothing for a routine that is already on the call stack, since resuming a coroutine that is
// not suspended is undefined. The depth count covers nested resumes and holds off Sweep, which
// would free entries still in use here.
void Scheduler::Resume(Entry* e) {
  if (e->stopped || e->running || !e->handle || e->handle.done()) return;
  e->running = true;
  ++resumeDepth_;
  e->handle.resume();
  --resumeDepth_;
  e->running = false;
  if (e->handle.done()) Finish(e);
  else if (e->stopped)
    sweepNeeded_ = true;
}

// Resumes a parent waiting for this routine at once, so a chain of children loses no frame: a
// child ending in frame 10 lets its parent go on in frame 10. Other waiters notice the end through
// Ready.
void Scheduler::Finish(Entry* e) {
  e->stopped = true;
  sweepNeeded_ = true;
  if (!e->parent) return;
  Entry* p = Find(e->parent);
  if (p && !p->stopped && !p->running) {
    const WaitState& w = p->handle.promise().wait;
    if (w.kind == WaitKind::Child && w.child == e->id) Resume(p);
  }
}

// Only marks; the frame is freed in Sweep. A routine that stops itself therefore runs on to its
// next suspension. Children started by the wait stop too, down the chain, while a routine awaited
// through its handle keeps running. A parent of the stopped routine is not resumed here but in a
// later frame phase.
void Scheduler::Stop(uint64_t id) {
  Entry* e = Find(id);
  if (!e || e->stopped) return;
  e->stopped = true;
  sweepNeeded_ = true;
  // While the routine is running, its wait record describes a wait that is already over, so it is
  // not followed.
  if (e->handle && !e->running && !e->handle.done()) {
    const WaitState& w = e->handle.promise().wait;
    if (w.kind == WaitKind::Child && w.ownsChild) Stop(w.child);
  }
}

bool Scheduler::IsRunning(uint64_t id) const {
  Entry* e = Find(id);
  // True from the start until the end or a stop, also while the routine waits; the entry's own
  // running flag is set only during a resume.
  return e && !e->stopped;
}

ObjectId Scheduler::HostOf(uint64_t id) const {
  Entry* e = Find(id);
  return e ? e->host : ObjectId{};
}

void Scheduler::StopHost(ObjectId host) {
  auto it = byHost_.find(host.Key());
  if (it == byHost_.end()) return;
  // The list is moved out and its key erased before the stops; Sweep accepts a host that is no
  // longer in the map.
  std::vector<uint64_t> ids = std::move(it->second);
  byHost_.erase(it);
  for (uint64_t id : ids) Stop(id);
}

size_t Scheduler::RoutineCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const std::unique_ptr<Entry>& e) { return !e->stopped; }));
}

bool Scheduler::Ready(const Entry& e, bool endOfFrame) const {
  const WaitState& w = e.handle.promise().wait;
  // Tested before the frame check, so a wait for the end of the frame can end in the same frame it
  // began.
  if (w.kind == WaitKind::EndOfFrame) return endOfFrame;
  if (endOfFrame) return false;
  // A wait of zero seconds begun in frame 10 is therefore over in frame 11 at the earliest.
  if (time_.frameCount <= w.frame) return false;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    // The tolerance absorbs summed rounding: ten steps of 0.1 add up to just under 1.0 and still
    // end a wait due at 1.0.
    case WaitKind::Seconds: return time_.time + kWaitEpsilon >= w.due;
    case WaitKind::RealSeconds: return time_.realtime + kWaitEpsilon >= w.due;
    case WaitKind::Until: return !w.predicate || w.predicate();
    case WaitKind::While: return !w.predicate || !w.predicate();
    case WaitKind::Child: return !IsRunning(w.child);
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void Scheduler::RunFramePhase() {
  // The count is taken once, so routines started during the loop are not visited until the next
  // frame. Entries are held by pointer and stay in place when the vector grows.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || e->running) continue;
    if (Ready(*e, false)) Resume(e);
  }
  n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    Timer* t = timers_[i].get();
    // A timer added this frame, even by a routine in the loop above, waits for a later frame.
    if (t->dead || t->createdFrame >= time_.frameCount) continue;
    if (t->ownerBound && !Object::Lookup(t->owner)) {
      t->dead = true;
      continue;
    }
    double now = t->scaled ? time_.time : time_.realtime;
    if (now + kWaitEpsilon < t->due) continue;
    // A one-shot is dead before its action runs, so HasTimer already says no inside the action.
    if (t->rate < 0) t->dead = true;
    else {
      // Counting from the due time keeps the rhythm: with a rate of 0.5, a tick due at 0.5 that
      // fires at 0.52 is next due at 1.0, not 1.02. After a long frame the missed ticks are made
      // up one per frame.
      t->due = t->rate > 0 ? t->due + t->rate : now;
      t->createdFrame = time_.frameCount;  // at most once a frame
    }
    auto action = t->action;  // the action may cancel its own timer
    if (action) action();
  }
  Sweep();
}

void Scheduler::RunEndOfFramePhase() {
  // Collected before anything resumes, so a routine that awaits the end of the frame again waits
  // for the next one instead of running twice.
  std::vector<Entry*> waiting;
  for (auto& e : entries_)
    if (!e->stopped && !e->running && Ready(*e, true)) waiting.push_back(e.get());
  for (Entry* e : waiting)
    if (!e->stopped) Resume(e);
  Sweep();
}

void Scheduler::Sweep() {
  if (resumeDepth_ > 0) return;
  bool timersDirty = std::any_of(timers_.begin(), timers_.end(), [](auto& t) { return t->dead; });
  if (timersDirty) {
    for (auto& t : timers_)
      if (t->dead) timersById_.erase(t->id);
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
  }
  if (!sweepNeeded_) return;
  // Cleared before the frames are freed, so a stop made by a destructor sets it again for the next
  // sweep.
  sweepNeeded_ = false;
  // Handles are set aside and freed last, when the tables and the entry list are consistent again
  // and can be used by the destructors.
  std::vector<Routine::Handle> frames;
  for (auto& e : entries_) {
    if (!e->stopped || e->running) continue;
    byId_.erase(e->id);
    if (!e->dispatcher) {
      auto it = byHost_.find(e->host.Key());
      if (it != byHost_.end()) {
        std::erase(it->second, e->id);
        if (it->second.empty()) byHost_.erase(it);
      }
    }
    if (e->handle) frames.push_back(e->handle);
    e->handle = {};
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
  // Freeing a frame runs its locals' destructors, which may stop other routines: only marks.
  for (auto h : frames) h.destroy();
}

uint64_t Scheduler::AddTimer(ObjectId owner, std::string name, double delay, double repeatRate, bool scaled,
                             std::function<void()> action) {
  auto t = std::make_unique<Timer>();
  t->id = nextId_++;
  t->owner = owner;
  t->ownerBound = static_cast<bool>(owner);
  t->name = std::move(name);
  t->scaled = scaled;
  // A negative delay counts as zero. The due time is on the clock the timer was created with,
  // scaled or real, and is compared with that same clock.
  t->due = (scaled ? time_.time : time_.realtime) + std::max(0.0, delay);
  t->rate = repeatRate;
  t->createdFrame = time_.frameCount;
  t->action = std::move(action);
  uint64_t id = t->id;
  timersById_[id] = t.get();
  timers_.push_back(std::move(t));
  return id;
}

void Scheduler::CancelTimer(uint64_t id) {
  auto it = timersById_.find(id);
  // Only marked, because the timer loop may be running; Sweep removes it. An unknown or finished
  // id is ignored.
  if (it != timersById_.end()) it->second->dead = true;
}

void Scheduler::CancelTimers(ObjectId owner) {
  for (auto& t : timers_)
    if (t->ownerBound && t->owner == owner) t->dead = true;
}

void Scheduler::CancelTimers(ObjectId owner, const std::string& name) {
  for (auto& t : timers_)
    if (t->ownerBound && t->owner == owner && t->name == name) t->dead = true;
}

// Matches by the start of the name and includes timers without an owner: "stream" cancels the
// timers of all stream subscriptions, and an empty prefix cancels every timer.
void Scheduler::CancelTimersNamed(const std::string& prefix) {
  for (auto& t : timers_)
    if (t->name.rfind(prefix, 0) == 0) t->dead = true;
}

void Scheduler::CancelTimersNamed(const std::string& prefix, ObjectId owner) {
  for (auto& t : timers_)
    if (t->ownerBound && t->owner == owner && t->name.rfind(prefix, 0) == 0) t->dead = true;
}

bool Scheduler::HasTimer(ObjectId owner, const std::string& name) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const std::unique_ptr<Timer>& t) {
    return !t->dead && t->ownerBound && t->owner == owner && t->name == name;
  });
}

bool Scheduler::HasTimer(uint64_t id) const {
  auto it = timersById_.find(id);
  return it != timersById_.end() && !it->second->dead;
}

// Timers whose owner is gone still count until the frame phase finds them due for a check.
size_t Scheduler::TimerCount() const {
  return static_cast<size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const std::unique_ptr<Timer>& t) { return !t->dead; }));
}

// --- Routine pieces that need the scheduler ---

void Routine::promise_type::unhandled_exception() {
  // The error ends here: the routine then counts as finished, and a parent waiting for it goes on
  // as after a normal end.
  try {
    throw;
  } catch (const std::exception& ex) {
    Log::Error("A routine stopped on an error: {}", ex.what());
  } catch (...) {
    Log::Error("A routine stopped on an unknown error");
  }
}

Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
  Scheduler& s = Scheduler::Current();
  Scheduler::Entry* pe = s.Find(parent.promise().entry);
  // The child takes over the parent's host, so deactivating or destroying that host stops both.
  ObjectId host = pe ? pe->host : ObjectId{};
  bool dispatcher = pe ? pe->dispatcher : true;
  uint64_t id = s.StartEntry(child.Release(), host, dispatcher);
  Scheduler::Entry* ce = s.Find(id);
  if (!ce || ce->stopped) return false;  // ended at once: go on without waiting
  // Linked only after the child's first run; a child that ended in that run never had a parent to
  // resume, and the parent simply continues.
  ce->parent = parent.promise().entry;
  parent.promise().wait = WaitState{WaitKind::Child, 0, s.time().frameCount, id, true, {}};
  return true;
}

bool RoutineHandle::Awaiter::await_ready() const { return !Scheduler::Current().IsRunning(id); }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const {
  Scheduler& s = Scheduler::Current();
  h.promise().wait = WaitState{WaitKind::Child, 0, s.time().frameCount, id, false, {}};
  // Only the first waiter becomes the parent and is resumed at the moment of the end. Later ones,
  // and those waiting for a routine that is already a child, are picked up by the frame phase.
  if (Scheduler::Entry* e = s.Find(id); e && !e->parent) e->parent = h.promise().entry;
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{id_}; }

void RoutineHandle::Stop() {
  if (id_) Scheduler::Current().Stop(id_);
}

bool RoutineHandle::IsRunning() const { return id_ && Scheduler::Current().IsRunning(id_); }

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = WaitState{WaitKind::NextFrame, 0, Scheduler::Current().time().frameCount, 0, false, {}};
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = WaitState{WaitKind::EndOfFrame, 0, Scheduler::Current().time().frameCount, 0, false, {}};
}
void Seconds::await_suspend(Routine::Handle h) const {
  const TimeState& t = Scheduler::Current().time();
  h.promise().wait = WaitState{WaitKind::Seconds, t.time + seconds, t.frameCount, 0, false, {}};
}
void RealSeconds::await_suspend(Routine::Handle h) const {
  const TimeState& t = Scheduler::Current().time();
  h.promise().wait = WaitState{WaitKind::RealSeconds, t.realtime + seconds, t.frameCount, 0, false, {}};
}
// The predicate moves into the promise, where Ready calls it once per frame phase until it holds.
void Until::await_suspend(Routine::Handle h) {
  h.promise().wait =
      WaitState{WaitKind::Until, 0, Scheduler::Current().time().frameCount, 0, false, std::move(predicate)};
}
void While::await_suspend(Routine::Handle h) {
  h.promise().wait =
      WaitState{WaitKind::While, 0, Scheduler::Current().time().frameCount, 0, false, std::move(predicate)};
}

RoutineHandle StartRoutine(Component* host, Routine routine) {
  // A refused routine has run none of its body, since it is created suspended; its frame is freed
  // with the parameter.
  if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy() || host->destroyMarked()) {
    Log::Warning("A routine cannot start on \"{}\": the object is inactive or gone",
                 host ? host->name() : std::string("(none)"));
    return {};
  }
  return Scheduler::Current().Start(std::move(routine), host->Id());
}

RoutineHandle StartDispatcherRoutine(Routine routine) {
  return Scheduler::Current().Start(std::move(routine), ObjectId{});
}

void StopRoutine(RoutineHandle& handle) {
  handle.Stop();
  // Cleared so the caller's handle tests false afterwards; other copies keep the id, which no
  // longer counts as running.
  handle = RoutineHandle();
}

}  // namespace cretacea
