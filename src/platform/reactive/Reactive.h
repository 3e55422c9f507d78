// Reactive values and streams. A ReactiveValue tells a new subscriber its current value at once and
// every change after that; streams are one-shot timers, intervals and every-frame ticks with filters.
// Subscriptions are disposables; bound to an owner, they end when the owner is destroyed.
#pragma once

#include "platform/object/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace cretacea {

class Component;

// A handle that ends a subscription when disposed (not on destruction: copies are shared).
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : dispose_(std::make_shared<std::function<void()>>(std::move(dispose))) {}
  void Dispose() {
    if (dispose_ && *dispose_) {
      auto d = std::move(*dispose_);
      *dispose_ = nullptr;
      d();
    }
  }
  explicit operator bool() const { return dispose_ && *dispose_; }

 private:
  std::shared_ptr<std::function<void()>> dispose_;
};

template <typename T>
class ReactiveValue {
 public:
  ReactiveValue() = default;
  explicit ReactiveValue(T v) : value_(std::move(v)) {}
  ReactiveValue(const ReactiveValue&) = delete;
  ReactiveValue& operator=(const ReactiveValue&) = delete;

  const T& Value() const { return value_; }
  // Notifies only on a change.
  void Set(const T& v) {
    if (v == value_) return;
    value_ = v;
    Notify();
  }
  // Notifies even when the value stays the same.
  void SetAndForceNotify(const T& v) {
    value_ = v;
    Notify();
  }
  // owner: the subscriber whose destruction ends the subscription.
  Subscription Subscribe(std::function<void(const T&)> fn, ObjectId owner = {}) {
    auto st = state_;
    uint64_t id = st->nextId++;
    st->subs.push_back({id, owner, static_cast<bool>(owner), std::move(fn)});
    // The current value goes to the new subscriber at once.
    auto& s = st->subs.back();
    auto call = s.fn;
    std::weak_ptr<State> weak = st;
    Subscription sub([weak, id] {
      if (auto s2 = weak.lock())
        for (auto& e : s2->subs)
          if (e.id == id) e.dead = true;
    });
    call(value_);
    return sub;
  }
  size_t SubscriberCount() const {
    size_t n = 0;
    for (auto& s : state_->subs)
      if (!s.dead && (!s.bound || Object::Lookup(s.owner))) ++n;
    return n;
  }
  // Drops every subscriber (used when process state is reset).
  void ClearSubscribers() { state_->subs.clear(); }

 private:
  struct Sub {
    uint64_t id;
    ObjectId owner;
    bool bound;
    std::function<void(const T&)> fn;
    bool dead = false;
  };
  struct State {
    std::vector<Sub> subs;
    uint64_t nextId = 1;
    int depth = 0;
  };
  void Notify() {
    auto st = state_;
    ++st->depth;
    size_t n = st->subs.size();
    for (size_t i = 0; i < n; ++i) {
      if (st->subs[i].dead) continue;
      if (st->subs[i].bound && !Object::Lookup(st->subs[i].owner)) {
        st->subs[i].dead = true;
        continue;
      }
      auto fn = st->subs[i].fn;
      T v = value_;
      fn(v);
    }
    if (--st->depth == 0) std::erase_if(st->subs, [](const Sub& s) { return s.dead; });
  }
  T value_{};
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Streams over the engine's timers (scaled time unless asked otherwise).
class Stream {
 public:
  // Fires once after `seconds`.
  static Stream Timer(double seconds, bool unscaled = false);
  // Fires every `seconds` (first after `seconds`).
  static Stream Interval(double seconds, bool unscaled = false);
  // Fires every frame.
  static Stream EveryUpdate();
  // Keeps only the ticks for which the predicate holds.
  Stream Where(std::function<bool()> predicate) const;
  // The tick count (0, 1, 2 ...) goes to the subscriber.
  Subscription Subscribe(std::function<void(long)> fn, ObjectId owner = {}) const;

 private:
  double delay_ = 0;
  double rate_ = -1;  // < 0: once, 0: every frame
  bool unscaled_ = false;
  std::vector<std::function<bool()>> filters_;
};

}  // namespace cretacea
