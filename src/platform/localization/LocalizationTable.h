// The "Localization" table: a CSV with a "Key" column and one column per language.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

// The CSV follows RFC 4180 (quoted cells may hold commas, doubled quotes and line breaks), is UTF-8
// (a leading byte-order mark is allowed) and its first row reads "Key", then the language names. A
// malformed file (unterminated quote, no "Key" column) raises a DataError naming file and line.
class LocalizationTable {
 public:
  static constexpr std::string_view kDefaultLanguage = "English";

  // An empty table: every key reads "".
  LocalizationTable() = default;

  static LocalizationTable LoadFile(const std::filesystem::path& file);
  // `fileName` is used in messages only.
  static LocalizationTable LoadText(std::string_view csv, const std::string& fileName = "Localization");

  bool HasLanguage(std::string_view name) const;
  // Language names in column order.
  const std::vector<std::string>& Languages() const { return languages_; }
  // An unknown language is logged and the current one kept.
  void SetLanguage(std::string_view name);
  const std::string& CurrentLanguage() const { return language_; }

  // The text in the current language; "" for a missing key or an empty cell.
  std::string Get(std::string_view key) const;
  // Every key, in sorted order.
  std::vector<std::string> Keys() const;

 private:
  std::vector<std::string> languages_;
  // Key -> one cell per language, in the order of languages_.
  std::map<std::string, std::vector<std::string>, std::less<>> rows_;
  std::string language_{kDefaultLanguage};
  int column_ = -1;  // index of language_ in languages_; -1 while it is not in the table
};

}  // namespace cretacea
