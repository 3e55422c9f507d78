// Runs one action after a delay of game time, unless it is stopped first (the tutorial waits out a
// ride with it).
#pragma once

#include "platform/reactive/Reactive.h"

#include <functional>

namespace cretacea {

class Countdown {
 public:
  // Runs onComplete (may be empty) after `timer` seconds of scaled game time. One pending action per
  // countdown: a new delay replaces the pending one.
  void DelayAnAction(float timer, std::function<void()> onComplete);
  // The pending action never runs; after it has run this does nothing.
  void StopCountDown();

  bool IsPending() const { return static_cast<bool>(_disposable); }

 private:
  std::function<void()> _callback;
  Subscription _disposable;
};

}  // namespace cretacea
