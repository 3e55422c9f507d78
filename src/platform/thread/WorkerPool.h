// A small pool of worker threads for work that splits into independent pieces (the software fill runs
// its bands of rows on it). The calling thread works too, and Run returns once every piece is done, so
// callers see plain sequential code around a parallel step.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cretacea {

class WorkerPool {
 public:
  // `workers` threads besides the caller (below 0 counts as 0: everything runs on the caller).
  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Threads that take pieces in a Run: the workers and the caller.
  int lanes() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls piece(i) once for every i in [0, count), spread over the lanes, and returns when all are done.
  // Pieces must not depend on each other's order, and must not throw. Runs from several threads at once take turns; a Run
  // from inside a piece runs its pieces on that thread.
  void Run(int count, const std::function<void(int)>& piece);

  // The process's pool: one lane per hardware thread, at most kMaxLanes.
  static constexpr int kMaxLanes = 8;
  static WorkerPool& Shared();

 private:
  void Work();
  // Takes and runs pieces of the current run until none is left; called and returns with the lock held.
  void Drain(std::unique_lock<std::mutex>& lock);

  std::vector<std::jthread> threads_;
  std::mutex runMutex_;  // one Run at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* piece_ = nullptr;
  int count_ = 0;
  int next_ = 0;       // the next piece to take
  int running_ = 0;    // pieces taken and not finished
  uint64_t round_ = 0; // counts the runs, so a worker joins each once
  bool stop_ = false;
};

}  // namespace cretacea
