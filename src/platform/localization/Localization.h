// The game's current text table ("Localization", from assets/localization/) and its language, shared by
// every label of the process. Labels notice a change of table or language through `revision()`.
#pragma once

#include "platform/localization/LocalizationTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cretacea {

class Localization {
 public:
  static constexpr std::string_view kTableName = "Localization";

  // Reads <assets>/localization/<name>.csv and makes it the current table; a missing or malformed file
  // raises a DataError naming it. The language stays when the new table has it, else it is English.
  static void Load(std::string_view tableName = kTableName);
  // The table for the game's components: reads it when it is not the current one yet; a failure is
  // logged and leaves an empty table, so the texts read empty and play goes on.
  static void ReadTable(std::string_view tableName = kTableName);
  // A table built in code (tests, tools).
  static void SetTable(LocalizationTable table, std::string_view tableName = kTableName);
  static bool HasTable();
  static const std::string& tableName();
  static const LocalizationTable& table();

  // An unknown language is logged and the current one kept; false then.
  static bool SetLanguage(std::string_view language);
  static const std::string& CurrentLanguage();
  // The key's text in the current language; "" for a missing key.
  static std::string Get(std::string_view key);

  // Moves on whenever the table or the language changes.
  static uint64_t revision();

  // No table, English (engine reset).
  static void Reset();
};

}  // namespace cretacea
