// The built game started headless on saved games that are wrong in some way: values no play could have
// stored, a store cut short, a save folder it cannot write to. It plays on, says what it found, and a
// run whose progress was not saved exits with an error.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int code = -1;
  std::string output;
};

int Count(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SavedGameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("cretacea-saved-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    save = root / "save";
    fs::create_directories(save);
  }
  void TearDown() override { fs::remove_all(root); }

  // Plays headless on `dataDir`; a run that hangs is stopped after two minutes (and fails).
  RunResult Play(const std::string& args, const fs::path& dataDir) {
    const fs::path out = root / "output.txt";
    const std::string cmd = "timeout 120 '" + std::string(CRETACEA_BINARY) + "' --headless " + args +
                            " --data-dir '" + dataDir.string() + "' > '" + out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = ReadAll(out);
    return r;
  }

  // A saved game holding these rows, written with SQLite itself (values are SQL literals).
  void WriteStore(const std::vector<std::pair<std::string, std::string>>& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((save / "prefs.sqlite").string().c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
    for (const auto& [key, value] : rows) sql += "INSERT INTO prefs VALUES ('" + key + "', " + value + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  static double Money(const std::string& output) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex(R"(money: (-?[0-9.]+))"))) return -1e300;
    return std::stod(m[1]);
  }

  fs::path root;
  fs::path save;
};

// Counts and levels at the ends of the int range once hung the start for seconds (a loop per island,
// a store read per booth), overflowed (aborting the sanitizer build) or turned the ticket price into a
// debt; each now reads inside its range with one line naming its key.
TEST_F(SavedGameRunTest, CountsAndLevelsAtTheEndsOfTheIntRangePlayOnAndAreNamedOnce) {
  const std::string max = std::to_string(INT_MAX);
  const std::string min = std::to_string(INT_MIN);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"CurrentAmountIsland", max},
      {"CurrentAmountEntranceTicket", max},
      {"CurrentParkSpacing", min},
      {"CurrentLevelRestroom", max},
      {"LevelTicketPriceROLLER_COASTER", min},
      {"LevelSeatROLLER_COASTER", max},
      {"AmoutQueueROLLER_COASTER", max},
      {"LevelTicket0", max},
      {"TotalMoney", "'382'"},
  };
  WriteStore(rows);
  RunResult r = Play("--game-seconds 60", save);
  ASSERT_EQ(r.code, 0) << r.output;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    EXPECT_EQ(Count(r.output, "Stored \"" + rows[i].first + "\""), 1) << rows[i].first << "\n" << r.output;
  EXPECT_GE(Money(r.output), 382.0) << r.output;
}

TEST_F(SavedGameRunTest, MoneyStoredAsAnotherKindIsPlayedOnAndSavedAsItsText) {
  WriteStore({{"TotalMoney", "382.5"}});
  RunResult r = Play("--game-seconds 1", save);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(Count(r.output, "TotalMoney"), 0) << r.output;
  EXPECT_GE(Money(r.output), 382.5) << r.output;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((save / "prefs.sqlite").string().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM prefs WHERE key = 'TotalMoney'", -1, &s, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "text");
  EXPECT_GE(sqlite3_column_double(s, 1), 382.5);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// Cut inside its last page, the store passed SQLite's own check and lost its money, then was written
// over; now it is kept aside like any damaged store.
TEST_F(SavedGameRunTest, AStoreCutInsideItsLastPageIsKeptAsideAndNamed) {
  ASSERT_EQ(Play("--game-seconds 1", save).code, 0);
  const fs::path file = save / "prefs.sqlite";
  ASSERT_FALSE(fs::exists(save / "prefs.sqlite-wal"));
  std::string bytes = ReadAll(file);
  ASSERT_EQ(bytes.size() % 1024, 0u);
  bytes.resize(bytes.size() - 200);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  RunResult r = Play("--game-seconds 1", save);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(Count(r.output, "[error] Preferences: \"" + file.string() + "\" is damaged"), 1) << r.output;
  EXPECT_EQ(ReadAll(save / "prefs.sqlite.corrupt-1"), bytes);
}

TEST_F(SavedGameRunTest, ARunThatCannotSaveSaysSoAtEverySaveAndExitsWithAnError) {
  struct Case {
    const char* name;
    std::function<fs::path()> dataDir;
  };
  const fs::path blocker = root / "blocker";
  const Case cases[] = {
      {"the data folder is a file", [&] {
         std::ofstream(blocker) << "not a folder";
         return blocker;
       }},
      {"another copy of the game holds the store", [&] { return save; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = c.dataDir();
    sqlite3* other = nullptr;
    if (dir == save) {
      ASSERT_EQ(sqlite3_open((save / "prefs.sqlite").string().c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                                    "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
    }
    RunResult r = Play("--game-seconds 65", dir);
    if (other) {
      sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(other);
    }
    EXPECT_EQ(r.code, 3) << r.output;
    // At the start, after 30 s and 60 s, and on leaving.
    EXPECT_GE(Count(r.output, "[error] Progress is not being saved"), 4) << r.output;
    EXPECT_EQ(Count(r.output, "error: progress was not saved"), 1) << r.output;
    EXPECT_NE(r.output.find("scene: Backup"), std::string::npos) << r.output;
  }
}

}  // namespace
