// The preference store on an SQLite file.
#include "platform/prefs/SqlitePrefs.h"

#include "platform/log/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace cretacea {
namespace {

// A second copy of the game holding the file gets this long before it counts as unavailable.
constexpr int kBusyTimeoutMs = 1000;

// `value` has no declared type on purpose: that gives it no affinity, so an int stays an INTEGER and a
// text stays TEXT even when it looks like a number ("ANY" would give numeric affinity).
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

constexpr const char* kInMemoryOnly = "settings and progress of this session are kept in memory only";

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resets a statement and drops its bound views when a call is done with it.
class Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* s_;
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would store as NULL rather than "".
  sqlite3_bind_text64(s, index, text.data() != nullptr ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs one statement to its end, handing each row to `onRow`. Returns SQLITE_OK or the error code.
template <class OnRow>
int Run(sqlite3* db, const char* sql, std::string& reason, OnRow onRow) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) onRow(s);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) reason = sqlite3_errmsg(db);
  sqlite3_finalize(s);
  return rc;
}

int Run(sqlite3* db, const char* sql, std::string& reason) {
  return Run(db, sql, reason, [](sqlite3_stmt*) {});
}

std::string Column(sqlite3_stmt* s, int i) {
  const unsigned char* text = sqlite3_column_text(s, i);
  return text != nullptr
             ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
             : std::string();
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path p = file;
  p += suffix;
  return p;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Moves the damaged file, with its log and index files, to the first free "<file>.corrupt-<N>";
// nothing is ever deleted or overwritten.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& reason) {
  for (int n = 1; n < 100000; ++n) {
    std::filesystem::path aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
    bool taken = Exists(aside);
    for (const char* sidecar : kSidecars) taken = taken || Exists(WithSuffix(aside, sidecar));
    if (taken) continue;
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    // A log file left behind would be replayed into the fresh store, so a sidecar that will not move
    // makes the whole move fail.
    for (const char* sidecar : kSidecars) {
      if (!ec && Exists(WithSuffix(file, sidecar)))
        std::filesystem::rename(WithSuffix(file, sidecar), WithSuffix(aside, sidecar), ec);
    }
    if (ec) {
      reason = ec.message();
      return std::nullopt;
    }
    return aside;
  }
  reason = "no free name to move it to";
  return std::nullopt;
}

uint32_t BigEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// A store cut short can still pass the integrity check: SQLite reads the missing end of the last page as
// zeros, and the keys that sat there are simply gone. SQLite only ever writes whole pages, so a file
// that ends inside a page, or (with no log file to complete it) holds fewer pages than its header
// counts, lost its end. Returns why, or empty for a file that looks whole (or is not SQLite's at all:
// the open tells those apart).
std::string CutShort(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return {};
  // Not even its first page: SQLite would take what is left for an empty store.
  if (size < 512) return "the file is " + std::to_string(size) + " bytes, too short for a store";
  unsigned char header[100] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  if (std::string_view(reinterpret_cast<const char*>(header), 16) != std::string_view("SQLite format 3\0", 16))
    return {};
  uint32_t pageSize = BigEndian(header + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return {};
  if (size % pageSize != 0)
    return "the file ends inside a page (" + std::to_string(size) + " bytes in pages of " + std::to_string(pageSize) +
           ")";
  const uint32_t counted = BigEndian(header + 28, 4);
  const bool countValid = counted != 0 && BigEndian(header + 24, 4) == BigEndian(header + 92, 4);
  std::filesystem::path wal = file;
  wal += "-wal";
  const std::uintmax_t walSize = std::filesystem::file_size(wal, ec);
  const bool noLog = ec || walSize == 0;
  if (countValid && noLog && size / pageSize < counted)
    return "the file holds " + std::to_string(size / pageSize) + " pages of the " + std::to_string(counted) +
           " its header counts";
  return {};
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::filesystem::path file) : file_(std::move(file)) {}

SqlitePrefs::~SqlitePrefs() { Close(); }

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::filesystem::path& file) {
  std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(file));
  const std::string name = file.string();
  std::string reason;

  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error("Preferences: cannot create the folder for \"{}\" ({}); {}", name, ec.message(), kInMemoryOnly);
    store->ConnectInMemory("cannot create the folder for \"" + name + "\" (" + ec.message() + ")");
    return store;
  }

  Outcome outcome = store->Connect(name, reason);
  if (outcome == Outcome::Damaged) {
    store->Close();
    std::string moveReason;
    std::optional<std::filesystem::path> aside = MoveAside(file, moveReason);
    if (!aside) {
      Log::Error("Preferences: \"{}\" is damaged ({}) and cannot be moved aside ({}); it is left untouched and {}",
                 name, reason, moveReason, kInMemoryOnly);
      store->ConnectInMemory("\"" + name + "\" is damaged and cannot be moved aside (" + moveReason + ")");
      return store;
    }
    Log::Error("Preferences: \"{}\" is damaged ({}); moved it aside to \"{}\" and started an empty store", name, reason,
               aside->string());
    outcome = store->Connect(name, reason);
  }
  if (outcome != Outcome::Ok) {
    store->Close();
    Log::Error("Preferences: cannot open \"{}\" ({}); it is left untouched and {}", name, reason, kInMemoryOnly);
    store->ConnectInMemory("cannot open \"" + name + "\" (" + reason + ")");
  }
  return store;
}

SqlitePrefs::Outcome SqlitePrefs::Connect(const std::string& target, std::string& reason) {
  auto failed = [&](int rc) { return IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable; };
  int rc =
      sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return failed(rc);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // The game is the file's only user: holding the lock for the whole session spares the lock calls and
  // the shared index that make each set several times slower, and keeps a second copy of the game out.
  // Small pages keep each set's log append small (they only apply to a new file). Both must come before
  // the first read.
  if ((rc = Run(db_, "PRAGMA locking_mode=EXCLUSIVE", reason)) != SQLITE_OK) return failed(rc);
  if ((rc = Run(db_, "PRAGMA page_size=1024", reason)) != SQLITE_OK) return failed(rc);
  // Until the file has passed the checks below, closing must leave its log file as it was, so a file
  // moved aside keeps all it held.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Checks read only, so a foreign or damaged file keeps its bytes.
  std::vector<std::string> problems;
  rc = Run(db_, "PRAGMA integrity_check", reason, [&](sqlite3_stmt* s) { problems.push_back(Column(s, 0)); });
  if (rc != SQLITE_OK) return failed(rc);
  if (problems.size() != 1 || problems[0] != "ok") {
    reason = "integrity check failed: " + (problems.empty() ? std::string("no result") : problems[0]);
    return Outcome::Damaged;
  }
  if (target != ":memory:") {
    reason = CutShort(target);
    if (!reason.empty()) return Outcome::Damaged;
  }

  std::vector<std::string> objects;
  rc = Run(db_, "SELECT type || ' ' || name FROM sqlite_master WHERE substr(name, 1, 7) <> 'sqlite_'", reason,
           [&](sqlite3_stmt* s) { objects.push_back(Column(s, 0)); });
  if (rc != SQLITE_OK) return failed(rc);
  if (!objects.empty()) {
    std::vector<std::string> columns;
    if (objects.size() == 1 && objects[0] == "table prefs") {
      rc = Run(db_, "PRAGMA table_info(prefs)", reason, [&](sqlite3_stmt* s) {
        columns.push_back(Column(s, 1) + (sqlite3_column_int(s, 5) != 0 ? " primary" : ""));
      });
      if (rc != SQLITE_OK) return failed(rc);
    }
    if (columns != std::vector<std::string>{"key primary", "value"}) {
      reason = "not a preference file: unexpected tables or columns";
      return Outcome::Damaged;
    }
  }

  std::string mode;
  rc = Run(db_, "PRAGMA journal_mode=WAL", reason, [&](sqlite3_stmt* s) { mode = Column(s, 0); });
  if (rc != SQLITE_OK) return failed(rc);
  if (mode != "wal" && target != ":memory:") {
    Log::Warning("Preferences: \"{}\" runs in journal mode \"{}\" instead of WAL", target, mode);
  }
  if ((rc = Run(db_, "PRAGMA synchronous=NORMAL", reason)) != SQLITE_OK) return failed(rc);
  // Checkpoint (and sync) after 4000 small pages: the log stays near SQLite's usual 4 MB bound.
  if ((rc = Run(db_, "PRAGMA wal_autocheckpoint=4000", reason)) != SQLITE_OK) return failed(rc);
  if ((rc = Run(db_, kCreateTable, reason)) != SQLITE_OK) return failed(rc);

  for (auto [sql, statement] : {std::pair{kSelect, &get_}, std::pair{kUpsert, &set_}, std::pair{kDelete, &delete_},
                                std::pair{kDeleteAll, &deleteAll_}}) {
    if ((rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr)) != SQLITE_OK) {
      reason = sqlite3_errmsg(db_);
      return failed(rc);
    }
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Outcome::Ok;
}

void SqlitePrefs::ConnectInMemory(std::string why) {
  inMemoryReason_ = std::move(why);
  std::string reason;
  if (Connect(":memory:", reason) != Outcome::Ok) {
    Close();
    Log::Error("Preferences: cannot even keep settings in memory ({}); nothing will be stored", reason);
  }
}

void SqlitePrefs::Close() {
  for (sqlite3_stmt** statement : {&get_, &set_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqlitePrefs::ReportFailure(std::string_view what, std::string_view key) {
  if (failureSinceFlush_.empty())
    failureSinceFlush_ = "cannot " + std::string(what) + " \"" + std::string(key) + "\": " + sqlite3_errmsg(db_);
  if (failing_) return;
  failing_ = true;
  Log::Error("Preferences: cannot {} \"{}\" in \"{}\": {}", what, key, file_.string(), sqlite3_errmsg(db_));
}

void SqlitePrefs::RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  if (sqlite3_step(statement) == SQLITE_DONE) {
    failing_ = false;
  } else {
    ReportFailure(what, key);
  }
}

int SqlitePrefs::GetInt(std::string_view key, int def) { return FindInt(key).value_or(def); }

std::string SqlitePrefs::GetString(std::string_view key, std::string_view def) {
  if (get_ == nullptr) return std::string(def);
  Use use(get_);
  BindText(get_, 1, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW && sqlite3_column_type(get_, 0) == SQLITE_TEXT) return Column(get_, 0);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key);
  return std::string(def);
}

bool SqlitePrefs::HasKey(std::string_view key) {
  if (get_ == nullptr) return false;
  Use use(get_);
  BindText(get_, 1, key);
  int rc = sqlite3_step(get_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key);
  return rc == SQLITE_ROW;
}

void SqlitePrefs::SetInt(std::string_view key, int value) {
  if (set_ == nullptr) return;
  Use use(set_);
  BindText(set_, 1, key);
  sqlite3_bind_int64(set_, 2, value);
  RunWrite(set_, "save", key);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
  if (set_ == nullptr) return;
  Use use(set_);
  BindText(set_, 1, key);
  BindText(set_, 2, value);
  RunWrite(set_, "save", key);
}

void SqlitePrefs::DeleteKey(std::string_view key) {
  if (delete_ == nullptr) return;
  Use use(delete_);
  BindText(delete_, 1, key);
  RunWrite(delete_, "delete", key);
}

void SqlitePrefs::DeleteAll() {
  if (deleteAll_ == nullptr) return;
  Use use(deleteAll_);
  RunWrite(deleteAll_, "delete", "every key");
}

void SqlitePrefs::Flush() {
  if (db_ != nullptr) {
    int logFrames = 0;
    int checkpointed = 0;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &checkpointed);
    if (rc != SQLITE_OK) {
      ReportFailure("flush", "every key");
    } else if (checkpointed < logFrames) {
      Log::Warning("Preferences: flushed {} of {} pending changes to \"{}\"; the rest follow later", checkpointed,
                   logFrames, file_.string());
    }
  }
  if (!inMemoryReason_.empty()) {
    saveProblem_ = inMemoryReason_ + "; " + kInMemoryOnly;
  } else if (db_ == nullptr) {
    saveProblem_ = "nothing can be stored";
  } else {
    saveProblem_ = failureSinceFlush_;
  }
  failureSinceFlush_.clear();
  if (!saveProblem_.empty()) ++failedSaves_;
}

std::string SqlitePrefs::SaveProblem() { return saveProblem_; }

std::optional<int> SqlitePrefs::FindInt(std::string_view key) {
  if (get_ == nullptr) return std::nullopt;
  Use use(get_);
  BindText(get_, 1, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW && sqlite3_column_type(get_, 0) == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(get_, 0);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    ReportFailure("read", key);
  }
  return std::nullopt;
}

std::optional<std::string> SqlitePrefs::ValueAsText(std::string_view key) {
  if (get_ == nullptr) return std::nullopt;
  Use use(get_);
  BindText(get_, 1, key);
  int rc = sqlite3_step(get_);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) ReportFailure("read", key);
    return std::nullopt;
  }
  switch (sqlite3_column_type(get_, 0)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_column_int64(get_, 0));
    case SQLITE_FLOAT: {
      char buf[64];
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, sqlite3_column_double(get_, 0));
      return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    case SQLITE_BLOB: {
      const void* bytes = sqlite3_column_blob(get_, 0);
      const int n = sqlite3_column_bytes(get_, 0);
      return bytes != nullptr ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(n)) : std::string();
    }
    case SQLITE_NULL:
      return std::nullopt;
    default:
      return Column(get_, 0);
  }
}

}  // namespace cretacea
