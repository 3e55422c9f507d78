// Timed routines as C++20 coroutines: `co_await NextFrame()`, `EndOfFrame()`, `Seconds(t)` (scaled),
// `RealSeconds(t)`, `Until(pred)`, `While(pred)`, or another routine. A started routine runs at once up
// to its first wait; a wait of T resumes in the first later frame whose elapsed time is at least T.
#pragma once

#include "platform/object/Object.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace cretacea {

class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double due = 0;         // time (scaled or real) at which the wait is over
  int64_t frame = 0;      // frame in which the wait began; never resumes in that frame
  uint64_t child = 0;     // routine waited for
  bool ownsChild = false; // the child was started by this wait and stops with it
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    uint64_t entry = 0;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a routine starts it as a child on the same host and resumes when it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// A stoppable handle to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  void Stop();
  bool IsRunning() const;
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

  // Awaiting a handle waits until that routine has ended (or was stopped).
  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  uint64_t id_ = 0;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct RealSeconds {
  explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes in the first frame (checked each frame, from the next one) in which the predicate holds.
struct Until {
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
// Resumes in the first frame in which the predicate no longer holds.
struct While {
  explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Routine::Handle parent);
  void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
  uint64_t id;
  bool await_ready() const;
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Starts a routine hosted on a component: it ends when the component is destroyed or its object is
// deactivated. Refused (empty handle, warning) while the object is inactive.
RoutineHandle StartRoutine(Component* host, Routine routine);
// Starts a routine on the global dispatcher: it survives scene loads and ends only by its handle.
RoutineHandle StartDispatcherRoutine(Routine routine);
void StopRoutine(RoutineHandle& handle);

}  // namespace cretacea
