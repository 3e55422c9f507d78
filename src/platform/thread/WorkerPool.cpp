// The worker pool: workers sleep on a condition variable between runs and take pieces by index.
#include "platform/thread/WorkerPool.h"

#include <algorithm>

namespace cretacea {
namespace {

thread_local bool insidePiece = false;

}  // namespace

WorkerPool::WorkerPool(int workers) {
  threads_.reserve(static_cast<size_t>(std::max(workers, 0)));
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  threads_.clear();  // joins
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxLanes) - 1);
  return pool;
}

void WorkerPool::Drain(std::unique_lock<std::mutex>& lock) {
  // Every piece is taken under the lock from the run that is current then: a lane never carries a
  // piece function over into the next run.
  while (piece_ && next_ < count_) {
    const std::function<void(int)>& piece = *piece_;
    const int i = next_++;
    ++running_;
    lock.unlock();
    piece(i);
    lock.lock();
    --running_;
  }
  if (running_ == 0) done_.notify_all();
}

void WorkerPool::Run(int count, const std::function<void(int)>& piece) {
  if (count <= 0) return;
  if (insidePiece || threads_.empty() || count == 1) {
    for (int i = 0; i < count; ++i) piece(i);
    return;
  }
  std::lock_guard turn(runMutex_);
  {
    std::lock_guard lock(mutex_);
    piece_ = &piece;
    count_ = count;
    next_ = 0;
    running_ = 0;
    ++round_;
  }
  wake_.notify_all();
  insidePiece = true;
  std::unique_lock lock(mutex_);
  Drain(lock);
  insidePiece = false;
  done_.wait(lock, [&] { return next_ >= count_ && running_ == 0; });
  piece_ = nullptr;
  count_ = 0;
}

void WorkerPool::Work() {
  insidePiece = true;
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || (round_ != seen && piece_ != nullptr); });
    if (stop_) return;
    seen = round_;
    Drain(lock);
  }
}

}  // namespace cretacea
