// Runs routines, named invocations and delayed actions for the engine's frame loop.
#pragma once

#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace cretacea {

struct TimeState;

class Scheduler {
 public:
  explicit Scheduler(const TimeState& time);
  ~Scheduler();

  // host: the component the routine lives on (empty id: the global dispatcher).
  RoutineHandle Start(Routine routine, ObjectId host);
  void Stop(uint64_t id);
  bool IsRunning(uint64_t id) const;
  // Stops every routine hosted on this component.
  void StopHost(ObjectId host);
  ObjectId HostOf(uint64_t id) const;
  size_t RoutineCount() const;

  // Timers: an action after a delay, optionally repeating; owner-bound ones end with their owner.
  // The name lets named invocations be cancelled and queried.
  uint64_t AddTimer(ObjectId owner, std::string name, double delay, double repeatRate, bool scaled,
                    std::function<void()> action);
  void CancelTimer(uint64_t id);
  void CancelTimers(ObjectId owner);
  void CancelTimers(ObjectId owner, const std::string& name);
  bool HasTimer(ObjectId owner, const std::string& name) const;
  bool HasTimer(uint64_t id) const;
  // Cancels the timers whose name starts with the prefix (used for the bus's queued messages).
  void CancelTimersNamed(const std::string& prefix);
  void CancelTimersNamed(const std::string& prefix, ObjectId owner);
  size_t TimerCount() const;

  // Frame phases.
  void RunFramePhase();       // routine resumptions and timers
  void RunEndOfFramePhase();  // end-of-frame waits

  // Waits use these to stamp themselves.
  const TimeState& time() const { return time_; }
  static Scheduler& Current();

 private:
  struct Entry {
    uint64_t id = 0;
    Routine::Handle handle;
    ObjectId host;
    bool dispatcher = true;
    bool stopped = false;
    bool running = false;
    uint64_t parent = 0;  // a routine waiting for this one to end
  };
  struct Timer {
    uint64_t id = 0;
    ObjectId owner;
    bool ownerBound = false;
    std::string name;
    double due = 0;
    double rate = -1;  // < 0: once
    bool scaled = true;
    int64_t createdFrame = 0;
    bool dead = false;
    std::function<void()> action;
  };
  friend struct Routine::ChildAwaiter;
  friend struct RoutineHandle::Awaiter;
  Entry* Find(uint64_t id) const;
  void Resume(Entry* e);
  void Finish(Entry* e);
  bool Ready(const Entry& e, bool endOfFrame) const;
  void Sweep();
  uint64_t StartEntry(Routine::Handle h, ObjectId host, bool dispatcher);

  const TimeState& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<uint64_t, Entry*> byId_;
  std::unordered_map<uint64_t, std::vector<uint64_t>> byHost_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::unordered_map<uint64_t, Timer*> timersById_;
  bool sweepNeeded_ = false;
  int resumeDepth_ = 0;
};

}  // namespace cretacea
