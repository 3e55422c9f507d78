// The preference store on an SQLite file: every set is written at once, Flush makes it durable.
#pragma once

#include "platform/prefs/Prefs.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace cretacea {

// The file runs in WAL mode with synchronous=NORMAL: a set is one small append to the log, safe
// against the game being killed; Flush() checkpoints the log into the file with a sync, safe against a
// power cut. The store holds the file's lock while open, so a second copy of the game gets an
// in-memory session instead of writing over the first. Not thread-safe (the engine runs on one thread).
class SqlitePrefs : public Prefs {
 public:
  // Opens or creates the store, creating folders as needed. Never fails: a damaged file (not a
  // database, a foreign schema, a failed integrity check) is logged, moved aside to
  // "<file>.corrupt-<N>" and replaced by an empty store; a file that cannot be opened for any other
  // reason (locked by another game, no permission) is logged and left untouched, and the store then
  // keeps this session's values in memory only.
  static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& file);

  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  int GetInt(std::string_view key, int def = 0) override;
  std::string GetString(std::string_view key, std::string_view def = "") override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Flush() override;
  std::optional<int> FindInt(std::string_view key) override;
  std::optional<std::string> ValueAsText(std::string_view key) override;
  std::string SaveProblem() override;

  // Flushes of this session after which some of its values had not reached the file (every flush of a
  // session kept in memory only counts).
  int failedSaves() const { return failedSaves_; }

  const std::filesystem::path& File() const { return file_; }

 private:
  enum class Outcome { Ok, Damaged, Unavailable };

  explicit SqlitePrefs(std::filesystem::path file);
  Outcome Connect(const std::string& target, std::string& reason);
  void ConnectInMemory(std::string why);
  void Close();
  // Runs a write statement that is already bound; logs a failure.
  void RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  void ReportFailure(std::string_view what, std::string_view key);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool failing_ = false;  // a failure was logged; the next ones stay quiet until a write succeeds
  // Why this session is kept in memory only; empty while it runs on the file.
  std::string inMemoryReason_;
  // The first write that failed since the last flush, and what the last flush found.
  std::string failureSinceFlush_;
  std::string saveProblem_;
  int failedSaves_ = 0;
};

}  // namespace cretacea
