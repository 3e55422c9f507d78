// The process-wide text table and its language.
#include "platform/localization/Localization.h"

#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace cretacea {
namespace {

// One process-wide state holds the current table, its name and a revision counter, and every
// function here works on it through S(). Loading, setting a table in code and the fallback for a
// failed read all pass through Install, which swaps the table and carries the language over.
// Readers compare revision() with the value they last saw to learn that their texts are stale.
struct State {
  LocalizationTable table;
  std::string name;  // empty while no table is loaded
  uint64_t revision = 1;
};

// Never destroyed, so labels torn down at exit may still read it.
State& S() {
  static auto* s = new State();
  return *s;
}
// The comma expression lets a static initializer hook Reset into the engine's reset; the bool
// itself is not used.
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { Localization::Reset(); }), true);

void Install(LocalizationTable table, std::string_view name) {
  State& s = S();
  // Copied before the table is replaced, because CurrentLanguage returns a reference into the old
  // table.
  std::string language = s.table.CurrentLanguage();
  s.table = std::move(table);
  s.name = std::string(name);
  // With French chosen, a new table that has a French column stays French; otherwise the new table
  // keeps its own language.
  if (language != s.table.CurrentLanguage() && s.table.HasLanguage(language)) s.table.SetLanguage(language);
  ++s.revision;
}

}  // namespace

void Localization::Load(std::string_view tableName) {
  std::filesystem::path file = AssetsDir() / "localization" / (std::string(tableName) + ".csv");
  Install(LocalizationTable::LoadFile(file), tableName);
}

void Localization::ReadTable(std::string_view tableName) {
  if (S().name == tableName) return;
  try {
    Load(tableName);
  } catch (const DataError& e) {
    Log::Error("Localization: {}; texts of table \"{}\" read empty", e.what(), tableName);
    // The empty table is installed under the requested name, so the check at the top returns early
    // next time and the failed file is not read and logged again on each call.
    Install(LocalizationTable(), tableName);
  }
}

void Localization::SetTable(LocalizationTable table, std::string_view tableName) { Install(std::move(table), tableName); }

bool Localization::HasTable() { return !S().name.empty(); }
const std::string& Localization::tableName() { return S().name; }
const LocalizationTable& Localization::table() { return S().table; }

bool Localization::SetLanguage(std::string_view language) {
  State& s = S();
  if (!s.table.HasLanguage(language)) {
    Log::Error("Localization: table \"{}\" has no language \"{}\"; keeping \"{}\"", s.name, language,
               s.table.CurrentLanguage());
    return false;
  }
  // Choosing the current language again leaves the revision alone, so labels don't refresh for
  // nothing.
  if (s.table.CurrentLanguage() != language) {
    s.table.SetLanguage(language);
    ++s.revision;
  }
  return true;
}

const std::string& Localization::CurrentLanguage() { return S().table.CurrentLanguage(); }

std::string Localization::Get(std::string_view key) { return S().table.Get(key); }

uint64_t Localization::revision() { return S().revision; }

void Localization::Reset() {
  State& s = S();
  s.table = LocalizationTable();
  // Clearing the name makes the next ReadTable load the file again.
  s.name.clear();
  ++s.revision;
}

}  // namespace cretacea
