// The preference store: the same contract in memory and on SQLite, durability, damaged files.
#include "platform/log/Log.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"

#include "TestEnv.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <set>

namespace cretacea {
namespace {

using test::ReadFile;
using test::ScopedEnv;
using test::TempDir;
using test::WriteFile;

// The two store types share one Make signature so that the typed fixture can build either; the
// memory store has no use for the folder.
struct MemoryStore {
  static std::unique_ptr<Prefs> Make(const TempDir&) { return std::make_unique<MemoryPrefs>(); }
};
struct SqliteStore {
  static std::unique_ptr<Prefs> Make(const TempDir& dir) { return SqlitePrefs::Open(dir / "prefs.sqlite"); }
};

// Member order matters. The log capture comes first so that it hears errors from opening, and the
// folder comes before the store so that the store is destroyed, and closed, before it. TearDown
// makes "no error logged" part of every contract test.
template <class Store>
class PrefsContract : public ::testing::Test {
 protected:
  LogCapture log;
  TempDir dir;
  std::unique_ptr<Prefs> prefs = Store::Make(dir);

  void TearDown() override { EXPECT_EQ(log.Errors(), 0); }
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
// Runs each contract test once per store type, so a rule added to the contract has to hold for
// both.
TYPED_TEST_SUITE(PrefsContract, Stores);

TYPED_TEST(PrefsContract, MissingKeyGivesTheDefault) {
  // The base class depends on a template parameter, so its members are reached only through this.
  Prefs& p = *this->prefs;
  EXPECT_FALSE(p.HasKey("Coins"));
  EXPECT_EQ(p.GetInt("Coins"), 0);
  EXPECT_EQ(p.GetInt("Coins", 7), 7);
  EXPECT_EQ(p.GetString("Name"), "");
  EXPECT_EQ(p.GetString("Name", "Rex"), "Rex");
}

TYPED_TEST(PrefsContract, ValuesComeBackExactly) {
  Prefs& p = *this->prefs;
  // Takes in both ends of the int range, where a careless conversion would overflow, and an empty
  // key, which is a key like the others.
  const std::pair<std::string, int> ints[] = {{"zero", 0}, {"neg", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 42}};
  const std::pair<std::string, std::string> texts[] = {
      {"number-like", "12"},  // stays a text, never turns into an int
      {"unicode", "Parc \xC3\xA9t\xC3\xA9 \xE6\x81\x90\xE9\xBE\x99"},
      {std::string("nul\0key", 7), std::string("a\0b", 3)},
      {"'; DROP TABLE prefs; --", "\"quoted\" 'single' ?1 :name"},
      {"long", std::string(100000, 'x')},
  };
  for (const auto& [k, v] : ints) p.SetInt(k, v);
  // Everything is written before anything is read back, so two keys that ran together, for
  // instance by being cut at a NUL, would show up as a wrong value.
  for (const auto& [k, v] : texts) p.SetString(k, v);
  for (const auto& [k, v] : ints) {
    EXPECT_TRUE(p.HasKey(k)) << k;
    EXPECT_EQ(p.GetInt(k, 99), v) << k;
  }
  for (const auto& [k, v] : texts) {
    EXPECT_TRUE(p.HasKey(k)) << k;
    EXPECT_EQ(p.GetString(k, "def"), v) << k;
    // The key was just shown to exist, yet GetInt gives the default 99, even for the text "12": a
    // text is never parsed as a number.
    EXPECT_EQ(p.GetInt(k, 99), 99) << k;
  }
  EXPECT_FALSE(p.HasKey("nul"));  // the key is all seven bytes, not cut at the NUL
}

TYPED_TEST(PrefsContract, AKeyHoldsOneTypeAtATime) {
  Prefs& p = *this->prefs;
  p.SetInt("Level", 5);
  EXPECT_EQ(p.GetString("Level", "none"), "none");
  // Writing the other type replaces the old value under the key, so no number is left behind the
  // text.
  p.SetString("Level", "Beach");
  EXPECT_EQ(p.GetInt("Level", -1), -1);
  EXPECT_EQ(p.GetString("Level"), "Beach");
  p.SetInt("Level", 6);
  EXPECT_EQ(p.GetInt("Level"), 6);
  EXPECT_EQ(p.GetString("Level", "none"), "none");
}

// What the game checks stored values with: GetInt alone cannot tell a stored default from a text.
TYPED_TEST(PrefsContract, FindIntAndValueAsTextTellWhatAKeyHolds) {
  Prefs& p = *this->prefs;
  p.SetInt("zero", 0);
  p.SetInt("neg", -7);
  p.SetString("text", "12");
  // The result is an optional holding 0, which differs from an empty one. GetInt would give 0 in
  // both cases.
  EXPECT_EQ(p.FindInt("zero"), 0);
  EXPECT_EQ(p.FindInt("neg"), -7);
  EXPECT_EQ(p.FindInt("text"), std::nullopt);
  EXPECT_EQ(p.FindInt("absent"), std::nullopt);
  EXPECT_EQ(p.ValueAsText("neg"), "-7");
  EXPECT_EQ(p.ValueAsText("text"), "12");
  EXPECT_EQ(p.ValueAsText("absent"), std::nullopt);
  // SaveProblem is brought up to date by a flush, so it is asked only afterwards. The memory store
  // must report no problem either.
  p.Flush();
  EXPECT_EQ(p.SaveProblem(), "");
}

TYPED_TEST(PrefsContract, AnEmptyTextIsAValueNotAMissingKey) {
  // SQLite binds a null text pointer as NULL, not as an empty text, so this call and the next one
  // reach the database differently and must still read back alike.
  Prefs& p = *this->prefs;
  p.SetString("Name", std::string_view{});  // a view with no data pointer at all
  p.SetString("Other", "");
  EXPECT_TRUE(p.HasKey("Name"));
  EXPECT_EQ(p.GetString("Name", "def"), "");
  EXPECT_EQ(p.GetString("Other", "def"), "");
}

TYPED_TEST(PrefsContract, DeleteKeyAndDeleteAll) {
  Prefs& p = *this->prefs;
  p.SetInt("a", 1);
  p.SetString("b", "two");
  p.SetInt("c", 3);
  p.DeleteKey("b");
  // Deleting a key that was never set is no error; TearDown would notice a logged one.
  p.DeleteKey("never-set");
  EXPECT_FALSE(p.HasKey("b"));
  EXPECT_EQ(p.GetString("b", "gone"), "gone");
  EXPECT_EQ(p.GetInt("a"), 1);
  EXPECT_EQ(p.GetInt("c"), 3);

  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("a"));
  EXPECT_FALSE(p.HasKey("c"));
  p.SetInt("a", 4);  // still usable afterwards
  p.Flush();
  EXPECT_EQ(p.GetInt("a"), 4);
}

// ---- SQLite file behaviour ----

class SqlitePrefsTest : public ::testing::Test {
 protected:
  LogCapture log;
  TempDir dir;
  std::filesystem::path file = dir / "prefs.sqlite";

  // Gives the name a damaged file is moved to, such as prefs.sqlite.corrupt-1. The += on a path
  // appends to the file name, where / would start a new folder level.
  std::filesystem::path Aside(int n) const {
    std::filesystem::path p = file;
    p += ".corrupt-" + std::to_string(n);
    return p;
  }
};

TEST_F(SqlitePrefsTest, ValuesSurviveClosingAndReopeningAndFoldersAreCreated) {
  file = dir / "deep" / "er" / "prefs.sqlite";
  {
    // The inner scope closes this store before the second one opens, so the values below are read
    // from the file and not from memory.
    auto prefs = SqlitePrefs::Open(file);
    prefs->SetInt("Coins", 250);
    prefs->SetString("Park", "Lagoon");
    prefs->SetInt("Gone", 1);
    prefs->DeleteKey("Gone");
    prefs->Flush();
    // Set after the flush on purpose: closing the store must be enough to keep it.
    prefs->SetInt("AfterFlush", 9);
  }
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  auto prefs = SqlitePrefs::Open(file);
  EXPECT_EQ(prefs->GetInt("Coins"), 250);
  EXPECT_EQ(prefs->GetString("Park"), "Lagoon");
  EXPECT_EQ(prefs->GetInt("AfterFlush"), 9);
  EXPECT_FALSE(prefs->HasKey("Gone"));
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SqlitePrefsTest, ASetSurvivesTheGameBeingKilled) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The child process plays the game and is killed while its store is open, so no destructor and
  // no flush can help to save the values.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto prefs = SqlitePrefs::Open(file);
    prefs->SetInt("Coins", 1234);
    prefs->SetString("Park", "Lagoon");
    char ready = 1;
    // This byte tells the parent that both sets have returned. Killing the child earlier would
    // test nothing. The child leaves by _exit so that it does not run the test program's own
    // shutdown.
    if (write(fds[1], &ready, 1) != 1) _exit(1);
    for (;;) pause();
  }
  // The parent drops its own write end. Otherwise, if the child died early, the read below would
  // wait for ever instead of returning 0.
  close(fds[1]);
  char ready = 0;
  ASSERT_EQ(read(fds[0], &ready, 1), 1);
  close(fds[0]);
  // SIGKILL cannot be caught, so the child gets no chance to clean up. The wait afterwards makes
  // sure it is gone, and its file locks with it.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The values sit in the log file only: the child never closed the store.
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite-wal"));

  // Opening the store makes SQLite recover the writes from the log file left by the dead process.
  auto prefs = SqlitePrefs::Open(file);
  EXPECT_EQ(prefs->GetInt("Coins"), 1234);
  EXPECT_EQ(prefs->GetString("Park"), "Lagoon");
  EXPECT_EQ(log.Errors(), 0);
}

// Writes the SQL into a fresh database file with the raw library (rollback journal, no log file).
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A closed store of `n` keys of 100 bytes, everything in the file itself (no log file).
void WriteKeys(const std::filesystem::path& file, int n) {
  // When the last connection closes, SQLite copies its log into the main file and deletes the log,
  // so a caller can cut or patch the one file and know it holds everything.
  auto prefs = SqlitePrefs::Open(file);
  for (int i = 0; i < n; ++i) prefs->SetString("key" + std::to_string(i), std::string(100, 'a' + char(i % 26)));
  prefs->Flush();
}

// One way to spoil a file. The name becomes part of the test name, so it may hold only letters and
// digits.
struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};
// Found by the test framework when it prints a parameter; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Each entry leaves at the given path a file that Open must refuse: not a database at all, a sound
// database with the wrong tables, or a real store damaged in one particular way.
const DamageCase kDamageCases[] = {
    {"RandomBytes",
     [](const std::filesystem::path& file) {
       // The fixed seed gives the same bytes on each run, so a failure can be repeated.
       std::mt19937 bytes(7);
       std::string garbage(8192, '\0');
       for (char& c : garbage) c = static_cast<char>(bytes() & 0xff);
       WriteFile(file, garbage);
     }},
    {"TextFile", [](const std::filesystem::path& file) { WriteFile(file, "Coins=100\nPark=Lagoon\n"); }},
    {"PrefsTableWithOtherColumns",
     [](const std::filesystem::path& file) { MakeDatabase(file, "CREATE TABLE prefs (name TEXT, amount INTEGER);"); }},
    {"SomeoneElsesDatabase",
     [](const std::filesystem::path& file) {
       // This file is sound as a database. It has to be refused for its contents, not because
       // SQLite fails to read it.
       MakeDatabase(file, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
     }},
    {"DamagedPage",
     [](const std::filesystem::path& file) {
       {
         auto prefs = SqlitePrefs::Open(file);
         for (int i = 0; i < 400; ++i) prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
       }
       std::string bytes = ReadFile(file);
       // Makes sure the range overwritten below lies inside the file; past its end the loop would
       // write outside the string.
       ASSERT_GT(bytes.size(), 3u * 4096);
       // Spoils bytes 4104 to 8191. The start of the file with the SQLite header stays whole, so
       // the file still looks like a database and the damage shows only further in.
       for (std::size_t i = 4096 + 8; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
       WriteFile(file, bytes);
     }},
    {"KeysOutOfOrder",  // readable, but the integrity check finds the damage
     [](const std::filesystem::path& file) {
       {
         auto prefs = SqlitePrefs::Open(file);
         char key[16];
         for (int i = 0; i < 400; ++i) {
           // Three digits with leading zeros make the text order the same as the number order, so
           // key200 has smaller keys before it and larger ones after it.
           std::snprintf(key, sizeof key, "key%03d", i);
           prefs->SetString(key, std::string(100, 'v'));
         }
       }
       std::string bytes = ReadFile(file);
       std::size_t at = bytes.find("key200");
       ASSERT_NE(at, std::string::npos);
       // The new key has the same length, so no offset in the page moves. Only the sort order
       // breaks, with key999 standing before key201.
       bytes.replace(at, 6, "key999");
       WriteFile(file, bytes);
     }},
    // SQLite reads the missing end of a page as zeros: the integrity check passes, the keys there are gone.
    {"CutInsideItsLastPage",
     [](const std::filesystem::path& file) {
       WriteKeys(file, 40);
       std::string bytes = ReadFile(file);
       // The size is a whole number of 1024 byte blocks, so taking off 300 bytes is sure to end
       // inside the last page and not on a boundary.
       ASSERT_EQ(bytes.size() % 1024, 0u);
       WriteFile(file, bytes.substr(0, bytes.size() - 300));
     }},
    {"FewerPagesThanItsHeaderCounts",
     [](const std::filesystem::path& file) {
       WriteKeys(file, 40);
       std::string bytes = ReadFile(file);
       // Cuts off one full block. What is left ends cleanly on a boundary, so only the page count
       // in the header gives the loss away.
       WriteFile(file, bytes.substr(0, bytes.size() - 1024));
     }},
};

class DamagedPrefsFile : public SqlitePrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPrefsFile, IsReportedMovedAsideAndReplacedByAWorkingEmptyStore) {
  GetParam().make(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  // Kept for the comparison with the moved file, which must hold the same bytes so that the data
  // can still be examined.
  const std::string original = ReadFile(file);
  // Several cases open a store while they build the file, so the log starts from empty here and
  // the counts below belong to the one Open under test.
  log.Clear();

  {
    auto prefs = SqlitePrefs::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, Aside(1).string()), 1);
    EXPECT_EQ(ReadFile(Aside(1)), original);
    EXPECT_FALSE(prefs->HasKey("key1"));
    // The new store has to take writes at once. The scope then closes it, so the reopening below
    // reads what really reached the file.
    prefs->SetInt("Coins", 5);
  }
  auto reopened = SqlitePrefs::Open(file);  // the fresh store is a real file, not a stand-in
  EXPECT_EQ(reopened->GetInt("Coins"), 5);
  // Still one error in all: the second Open found a good file and had nothing to report or move.
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_FALSE(std::filesystem::exists(Aside(2)));
}

// Makes one test per entry, named after it, so a failure names the kind of damage and not just an
// index.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedPrefsFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A store cut short anywhere either loads whole or counts as damaged; never does it load with keys gone.
TEST_F(SqlitePrefsTest, AStoreCutAtAnyOffsetLoadsWholeOrIsKeptAside) {
  constexpr int kKeys = 12;
  WriteKeys(file, kKeys);
  // With a log file present, part of the data would lie outside the bytes that are cut, and the
  // cuts would prove less.
  ASSERT_FALSE(std::filesystem::exists(dir / "prefs.sqlite-wal"));
  const std::string whole = ReadFile(file);
  // Twelve values of 100 bytes do not fit into one block of 1024, so there is at least one inner
  // boundary to cut at. The loops below rely on that.
  ASSERT_GE(whole.size(), 2u * 1024);
  // Cuts around every page boundary, through the first page and all along the last one.
  std::set<std::size_t> cuts;
  // Takes two bytes either side of each boundary, so 1022 to 1026 for the first. The end of the
  // file is not among them, because a cut there would remove nothing.
  for (std::size_t page = 1024; page < whole.size(); page += 1024)
    for (std::size_t d = page - 2; d <= page + 2; ++d) cuts.insert(d);
  // Starts at 1 and not 0, because an empty file counts as a fresh store and not as a damaged one.
  for (std::size_t at = 1; at < 1024; at += 61) cuts.insert(at);
  for (std::size_t at = whole.size() - 1024; at < whole.size(); at += 23) cuts.insert(at);
  cuts.insert(whole.size() - 1);
  int aside = 0;
  for (std::size_t cut : cuts) {
    SCOPED_TRACE(cut);
    // Clears the folder for every cut. A file moved aside by the round before would make the check
    // below succeed by itself and push the next one to number 2. The previous store was closed at
    // the end of its round.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) std::filesystem::remove(entry.path());
    WriteFile(file, whole.substr(0, cut));
    log.Clear();
    auto prefs = SqlitePrefs::Open(file);
    if (std::filesystem::exists(Aside(1))) {
      ++aside;
      EXPECT_EQ(log.Count(LogLevel::Error, "damaged"), 1);
      EXPECT_EQ(ReadFile(Aside(1)), whole.substr(0, cut));
      EXPECT_FALSE(prefs->HasKey("key0"));
    } else {
      // Without a file set aside, all 12 keys must be there; a store that opens quietly with some
      // keys missing is the one outcome this test exists to rule out.
      for (int i = 0; i < kKeys; ++i) ASSERT_TRUE(prefs->HasKey("key" + std::to_string(i))) << i;
      EXPECT_EQ(log.Errors(), 0);
    }
  }
  // The loop would let a whole load pass, but this total asks for more: each cut must have been
  // set aside. The set holds every offset once, so the two numbers can be compared.
  EXPECT_EQ(aside, static_cast<int>(cuts.size()));
}

TEST_F(SqlitePrefsTest, ADamagedFileMovesWithItsLogFile) {
  // Someone else's database in WAL mode whose last writes are still in its log file.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores (points INTEGER); INSERT INTO scores VALUES (1);",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  // Closing the last connection would normally copy the log into the main file and delete it. This
  // switch leaves it on disk, as after a crash.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  std::filesystem::path wal = dir / "prefs.sqlite-wal";
  ASSERT_GT(std::filesystem::file_size(wal), 0u);
  const std::string originalWal = ReadFile(wal);

  // The temporary store lives until the end of this statement, so it is closed before the files
  // are looked at.
  SqlitePrefs::Open(file)->SetInt("Coins", 5);
  std::filesystem::path asideWal = Aside(1);
  // Gives prefs.sqlite.corrupt-1-wal. SQLite looks for a log under the database name plus "-wal",
  // so the moved pair can still be opened together.
  asideWal += "-wal";
  EXPECT_EQ(ReadFile(asideWal), originalWal);
  // A log left behind would have been replayed into the fresh file and made it foreign again.
  EXPECT_EQ(SqlitePrefs::Open(file)->GetInt("Coins"), 5);
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(SqlitePrefsTest, AMoveAsideNeverOverwritesAnEarlierOne) {
  WriteFile(Aside(1), "an older damaged file");
  WriteFile(file, "first garbage");
  // Number 1 is taken, so the file goes to 2 and the next one to 3. The reset closes the fresh
  // store before its file is overwritten with the next garbage.
  SqlitePrefs::Open(file).reset();
  EXPECT_EQ(ReadFile(Aside(2)), "first garbage");
  WriteFile(file, "second garbage");
  SqlitePrefs::Open(file).reset();
  EXPECT_EQ(ReadFile(Aside(1)), "an older damaged file");
  EXPECT_EQ(ReadFile(Aside(3)), "second garbage");
  EXPECT_EQ(log.Errors(), 2);
}

TEST_F(SqlitePrefsTest, AnEmptyFileIsAFreshStoreNotDamage) {
  WriteFile(file, "");
  auto prefs = SqlitePrefs::Open(file);
  // SQLite treats a file of zero bytes as a new database, so it can be filled at once and nothing
  // is moved aside.
  prefs->SetInt("Coins", 1);
  EXPECT_EQ(prefs->GetInt("Coins"), 1);
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_FALSE(std::filesystem::exists(Aside(1)));
}

TEST_F(SqlitePrefsTest, AFolderThatCannotBeCreatedKeepsTheSessionInMemory) {
  // A plain file stands where a folder is needed, so creating the folder fails whatever rights the
  // user running the tests has.
  WriteFile(dir / "blocker", "a file where the folder should be");
  file = dir / "blocker" / "prefs.sqlite";
  auto prefs = SqlitePrefs::Open(file);
  EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
  prefs->SetString("Park", "Lagoon");
  prefs->Flush();
  EXPECT_EQ(prefs->GetString("Park"), "Lagoon");
  // The flush in between adds no second error to the log; the failure is reported once, when the
  // store is opened.
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(SqlitePrefsTest, AFileLockedByAnotherGameIsLeftUntouched) {
  SqlitePrefs::Open(file)->SetInt("Coins", 77);
  const std::string original = ReadFile(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
  // Holds the exclusive lock until the COMMIT further down, so the store finds the database busy.
  // Busy is not damaged: moving the file away would take it from the game that is using it.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    auto prefs = SqlitePrefs::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
    prefs->SetInt("Coins", 1);  // this session only
    EXPECT_EQ(prefs->GetInt("Coins"), 1);
  }
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(ReadFile(file), original);
  // Reads 77 and not the 1 set meanwhile, so the value of the locked-out session never reached the
  // file.
  EXPECT_EQ(SqlitePrefs::Open(file)->GetInt("Coins"), 77);
  EXPECT_EQ(log.Errors(), 1);
}

// ---- whether the values reach the file ----

TEST_F(SqlitePrefsTest, EveryFlushOfASessionKeptInMemoryTellsWhy) {
  // A store that works comes first, to show that the problem text and the counter stay empty when
  // saving succeeds.
  auto working = SqlitePrefs::Open(dir / "working" / "prefs.sqlite");
  working->SetInt("Coins", 1);
  working->Flush();
  EXPECT_EQ(working->SaveProblem(), "");
  EXPECT_EQ(working->failedSaves(), 0);

  WriteFile(dir / "blocker", "a file where the folder should be");
  auto prefs = SqlitePrefs::Open(dir / "blocker" / "prefs.sqlite");
  EXPECT_EQ(prefs->SaveProblem(), "") << "nothing was saved yet";
  for (int save = 1; save <= 3; ++save) {
    prefs->SetInt("Coins", save);
    prefs->Flush();
    // The text names the path that could not be used. The counter rises by one with each flush, so
    // after three rounds it stands at 3.
    EXPECT_NE(prefs->SaveProblem().find("blocker"), std::string::npos) << prefs->SaveProblem();
    EXPECT_EQ(prefs->failedSaves(), save);
  }
}

// The disk fills up in the middle of a session (a file size limit stands in for it, in a child process).
TEST_F(SqlitePrefsTest, WritesThatFailMidSessionAreToldAtTheFlushAndClearOnceSavesWork) {
  {
    // Closed again before the fork, because an open SQLite connection must not be carried into a
    // child process.
    auto prefs = SqlitePrefs::Open(file);
    prefs->SetString("Park", "Lagoon");
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Going over the file size limit raises this signal, which ends the process by default.
    // Ignored, the write fails with an error instead, as it would on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    auto prefs = SqlitePrefs::Open(file);
    struct rlimit limit = {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
    const rlim_t unlimited = limit.rlim_cur;
    // Lowers only the soft limit. The hard limit stays as it was, so the process may raise the
    // soft one again later.
    limit.rlim_cur = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
    // 200 values of 4000 bytes come to 800000 bytes, far over the limit of 65536, so the first
    // ones fit and later ones fail.
    for (int i = 0; i < 200; ++i) prefs->SetString("big" + std::to_string(i), std::string(4000, 'x'));
    prefs->Flush();
    if (prefs->SaveProblem().find("cannot save \"big") == std::string::npos) _exit(11);
    // Many sets failed, but they count as one failed save, because the counter goes up per flush
    // and not per value.
    if (prefs->failedSaves() != 1) _exit(12);
    // Room again.
    limit.rlim_cur = unlimited;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
    // A later flush that works has to clear the problem text, or the player would be warned for
    // ever about a fault that has passed.
    prefs->SetString("Park", "Fern");
    prefs->Flush();
    if (!prefs->SaveProblem().empty()) _exit(13);
    // Leaves without running destructors, so the store is not closed and "Fern" must already be on
    // disk. The exit codes 10 to 13 tell the parent which step failed.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(SqlitePrefs::Open(file)->GetString("Park"), "Fern");
}

// ---- where the file lives ----

TEST(DefaultDataDirTest, FollowsXdgThenHomeThenTheWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/rex", "/xdg/data/cretacea"},
      {nullptr, "/home/rex", "/home/rex/.local/share/cretacea"},
      {"relative/data", "/home/rex", "/home/rex/.local/share/cretacea"},  // XDG says ignore relative paths
      {"", "/home/rex", "/home/rex/.local/share/cretacea"},
      {nullptr, nullptr, "cretacea-data"},
  };
  for (const Case& c : cases) {
    // A null pointer stands for a variable that is not set. Both guards end with each round, so no
    // case sees the values of the one before.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
  // The prefs file lies directly in the data folder, so it follows the same choice of place.
  EXPECT_EQ(DefaultPrefsFile(), std::filesystem::path("/xdg/cretacea/prefs.sqlite"));
}

}  // namespace
}  // namespace cretacea
