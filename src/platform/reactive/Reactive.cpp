// Streams on the scheduler's timers.
#include "platform/reactive/Reactive.h"

#include "platform/routine/Scheduler.h"

namespace cretacea {

// Streams are plain values that describe a timer. Only Subscribe puts one on the scheduler, so
// each subscription gets its own timer and its own count.
Stream Stream::Timer(double seconds, bool unscaled) {
  Stream s;
  s.delay_ = seconds;
  s.rate_ = -1;
  s.unscaled_ = unscaled;
  return s;
}

Stream Stream::Interval(double seconds, bool unscaled) {
  Stream s;
  s.delay_ = seconds;
  // A period of zero or less becomes 0, a tick every frame, because a negative rate would mean a
  // single shot.
  s.rate_ = seconds > 0 ? seconds : 0;
  s.unscaled_ = unscaled;
  return s;
}

Stream Stream::EveryUpdate() {
  Stream s;
  s.delay_ = 0;
  s.rate_ = 0;
  return s;
}

Stream Stream::Where(std::function<bool()> predicate) const {
  Stream s = *this;
  s.filters_.push_back(std::move(predicate));
  return s;
}

Subscription Stream::Subscribe(std::function<void(long)> fn, ObjectId owner) const {
  auto count = std::make_shared<long>(0);
  auto filters = filters_;
  Scheduler& sch = Scheduler::Current();
  uint64_t id = sch.AddTimer(owner, "stream", delay_, rate_, !unscaled_, [fn, count, filters] {
    // A tick that fails a filter is not counted, so the subscriber's numbers have no gaps.
    for (auto& f : filters)
      if (!f()) return;
    fn((*count)++);
  });
  return Subscription([id] { Scheduler::Current().CancelTimer(id); });
}

}  // namespace cretacea
