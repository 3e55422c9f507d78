// A one-shot delayed action on the reactive library's timer.
#include "ui/Countdown.h"

#include <memory>
#include <utility>

namespace cretacea {

void Countdown::DelayAnAction(float timer, std::function<void()> onComplete) {
  _disposable.Dispose();
  _callback = onComplete;
  // The timer keeps its own copy of the action and of the subscription: the countdown may be gone
  // when it fires. Whatever the action touches, it must check itself.
  auto done = std::make_shared<Subscription>();
  _disposable = Stream::Timer(timer).Subscribe([action = std::move(onComplete), done](long) {
    // Disposing the fired one-shot marks the countdown done (nothing pending any more).
    done->Dispose();
    if (action) action();
  });
  *done = _disposable;
}

void Countdown::StopCountDown() { _disposable.Dispose(); }

}  // namespace cretacea
