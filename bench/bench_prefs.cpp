// Preference store speed on SQLite: one set (the game saves on every change), and a set plus flush.
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace cretacea {
namespace {

// A store in a fresh folder under $TMPDIR holding a few hundred keys, as a park in play does.
class BenchStore {
 public:
  BenchStore() {
    // mkdtemp replaces the X's in place, so the template has to be a writable string, and the
    // folder's real name is read back from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "cretacea-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    prefs_ = SqlitePrefs::Open(dir_ / "prefs.sqlite");
    for (int i = 0; i < 300; ++i) {
      keys_.push_back("QuestProgress_" + std::to_string(i));
      prefs_->SetInt(keys_.back(), i);
    }
    // Flushed before any timed loop starts, so the 300 seeding writes are not left for the first
    // measured Flush.
    prefs_->Flush();
  }
  ~BenchStore() {
    // Closes the store before its folder is deleted; as a member it would otherwise live until
    // after this body. The error code below keeps a failed removal from throwing out of the
    // destructor.
    prefs_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  SqlitePrefs& Prefs() { return *prefs_; }
  // Wraps around the 300 keys, so loops may pass an ever-growing counter: Key(301) is
  // "QuestProgress_1".
  const std::string& Key(std::size_t i) const { return keys_[i % keys_.size()]; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<SqlitePrefs> prefs_;
  std::vector<std::string> keys_;
};

void BM_SqliteSetInt(benchmark::State& state) {
  BenchStore store;
  std::size_t i = 0;
  for (auto _ : state) {
    store.Prefs().SetInt(store.Key(i), static_cast<int>(i));
    ++i;
  }
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetString(benchmark::State& state) {
  BenchStore store;
  const std::string value = R"({"day":12,"claimed":[1,2,3],"next":"2024-01-13T00:00:00Z"})";
  std::size_t i = 0;
  for (auto _ : state) store.Prefs().SetString(store.Key(i++), value);
}
BENCHMARK(BM_SqliteSetString);

void BM_SqliteSetAndFlush(benchmark::State& state) {
  BenchStore store;
  std::size_t i = 0;
  for (auto _ : state) {
    store.Prefs().SetInt(store.Key(i), static_cast<int>(i));
    store.Prefs().Flush();
    ++i;
  }
}
// Measured by wall time, because time spent waiting for the disk does not show up as CPU time.
BENCHMARK(BM_SqliteSetAndFlush)->UseRealTime();

}  // namespace
}  // namespace cretacea

int main(int argc, char** argv) {
  cretacea::Log::SetPrintLevel(cretacea::LogLevel::Warning);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
