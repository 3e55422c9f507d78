// The game asked to end by the system (a shutdown's SIGTERM, Ctrl-C's SIGINT, a closed terminal's
// SIGHUP) while it plays headless: it leaves as when its window closes, saving the time of leaving, and
// exits 0 with its report.
#include "platform/TestTempDir.h"
#include "window/ChildProcess.h"
#include "window/XvfbDisplay.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace cretacea {
namespace {

namespace fs = std::filesystem;

// One stored value, read once the game has ended.
std::optional<std::string> StoredValue(const fs::path& store, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        value = text ? reinterpret_cast<const char*>(text) : "";
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

std::string SignalName(int signal) {
  return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "?";
}

class QuitSignalTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cretacea-signal-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Output() const { return test::ReadFile(dir / "out.txt"); }
  // The park's scene logs the device's memory as it opens; a slow start (a loaded machine, the
  // sanitizer build) gets up to a minute.
  bool WaitForThePark(testing::ChildProcess& game) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until && game.running()) {
      if (Output().find("Device memory") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  fs::path dir;
};

TEST_P(QuitSignalTest, QuitsLikeTheWindowsCloseSavingAndExitingZero) {
  const int signal = GetParam();
  const fs::path store = dir / "data" / "prefs.sqlite";
  testing::ChildProcess game;
  // A year of game time: only the signal ends this run.
  ASSERT_TRUE(game.Start({CRETACEA_BINARY, "--headless", "--game-seconds", "31536000", "--data-dir",
                          (dir / "data").string()},
                         {"DISPLAY=", "WAYLAND_DISPLAY="}, (dir / "out.txt").string()));
  // The store is the game's own while it plays (readers are locked out): the park's first log line
  // tells that it is open, and a second more of real time is hours of game time at the headless pace.
  ASSERT_TRUE(WaitForThePark(game)) << Output();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_TRUE(game.running()) << Output();
  ASSERT_EQ(kill(game.pid(), signal), 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (game.running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_FALSE(game.running()) << "still playing after the signal";
  const int status = game.exitStatus();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << Output();
  EXPECT_EQ(WEXITSTATUS(status), 0) << Output();
  const std::string out = Output();
  EXPECT_NE(out.find("stopped by " + SignalName(signal)), std::string::npos) << out;
  EXPECT_NE(out.find("Cretacea headless run"), std::string::npos) << out;
  EXPECT_NE(out.find("scene: Backup"), std::string::npos) << out;
  EXPECT_TRUE(StoredValue(store, "TotalMoney").has_value()) << out;
  // Left as a closed app: the time of leaving is stored, so the next start counts the time away from it.
  EXPECT_TRUE(StoredValue(store, "TimeExitApp").has_value()) << out;
}

// In the window the request goes through the same close as the window's button (SDL itself turns only
// SIGINT and SIGTERM into a close; a closed terminal's SIGHUP is the game's own).
TEST_P(QuitSignalTest, TheWindowClosesOnItAsOnItsCloseButton) {
  const int signal = GetParam();
  testing::XvfbDisplay display(540, 960);
  if (!display.ok()) GTEST_SKIP() << "no virtual display: " << display.error();
  if (testing::FindProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
  // The system's display libraries that SDL loads keep a few allocations to the end; in a sanitizer
  // build they would turn the clean exit into a leak report.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string sanitizer = std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") +
                                "detect_leaks=0";
  testing::ChildProcess game;
  ASSERT_TRUE(game.Start({CRETACEA_BINARY, "--data-dir", (dir / "data").string()},
                         {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "CRETACEA_WINDOW_SIZE=540x960", sanitizer},
                         (dir / "out.txt").string()));
  std::string id;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until && game.running() && id.empty()) {
    display.Xdotool("search --onlyvisible --name '^Cretacea$'", &id);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(id.empty()) << "no window: " << Output();
  ASSERT_TRUE(WaitForThePark(game)) << Output();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // a few frames of the park
  ASSERT_EQ(kill(game.pid(), signal), 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (game.running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_FALSE(game.running()) << "the window stayed open after the signal";
  ASSERT_TRUE(WIFEXITED(game.exitStatus())) << "ended by the signal itself: " << Output();
  EXPECT_EQ(WEXITSTATUS(game.exitStatus()), 0) << Output();
  EXPECT_TRUE(StoredValue(dir / "data" / "prefs.sqlite", "TimeExitApp").has_value()) << Output();
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return SignalName(info.param); });

}  // namespace
}  // namespace cretacea
