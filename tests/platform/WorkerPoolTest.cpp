// The worker pool: every piece runs exactly once before Run returns, for any number of workers (none
// too), when several threads run at once and when a piece runs pieces of its own.
#include "platform/thread/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace cretacea {
namespace {

TEST(WorkerPool, RunsEveryPieceOnceBeforeReturning) {
  for (int workers : {-1, 0, 1, 5}) {
    WorkerPool pool(workers);
    EXPECT_EQ(pool.lanes(), std::max(workers, 0) + 1);
    for (int count : {0, 1, 3, 200}) {
      std::vector<std::atomic<int>> hits(static_cast<size_t>(count));
      for (int round = 0; round < 20; ++round) pool.Run(count, [&](int i) { hits[static_cast<size_t>(i)]++; });
      for (int i = 0; i < count; ++i) EXPECT_EQ(hits[static_cast<size_t>(i)].load(), 20) << workers << " workers, piece " << i;
    }
  }
}

TEST(WorkerPool, RunsFromSeveralThreadsAndFromInsideAPieceComplete) {
  WorkerPool pool(3);
  std::atomic<int> total{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < 4; ++t)
    callers.emplace_back([&] {
      for (int round = 0; round < 25; ++round)
        pool.Run(8, [&](int) { pool.Run(5, [&](int) { total++; }); });
    });
  for (std::thread& c : callers) c.join();
  EXPECT_EQ(total.load(), 4 * 25 * 8 * 5);
}

}  // namespace
}  // namespace cretacea
