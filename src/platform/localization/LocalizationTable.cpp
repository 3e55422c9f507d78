// The "Localization" table: an RFC 4180 CSV with a "Key" column and one column per language.
#include "platform/localization/LocalizationTable.h"

#include "platform/data/DataError.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace cretacea {
namespace {

// CSV text becomes a table of keys with one text per language. LoadFile reads the bytes and hands
// them to LoadText, where ParseCsv splits them into records; the header then maps columns to
// languages, and the remaining records fill the rows. Each row holds exactly one text per
// language, so the column index chosen by SetLanguage is valid in every row that Get finds.
// Malformed quoting or a bad header throws, while duplicates and surplus cells only log a warning.
struct CsvRecord {
  int line = 0;  // where the record starts
  std::vector<std::string> cells;
};

bool IsBlank(const CsvRecord& r) {
  return std::all_of(r.cells.begin(), r.cells.end(), [](const std::string& c) { return c.empty(); });
}

// Strips spaces and tabs at both ends. It is applied to header names only; keys and texts keep
// their spacing.
std::string Trimmed(std::string_view s) {
  auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

// The outer loop reads one record per pass and the inner loop one cell. Every record gets at least
// one cell, so callers may read cells[0] unchecked; an empty line gives a single empty cell.
std::vector<CsvRecord> ParseCsv(std::string_view text, const std::string& file) {
  // Left in place, the byte-order mark would become part of the first header cell, which would
  // then not equal "Key".
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<CsvRecord> records;
  const std::size_t n = text.size();
  std::size_t i = 0;
  int line = 1;
  auto atRecordEnd = [&] { return i >= n || text[i] == '\n' || text[i] == '\r'; };
  while (i < n) {
    CsvRecord record{line, {}};
    while (true) {
      std::string cell;
      // A record may end in an empty cell right at the end of the text ("a,b," with no line break).
      if (i < n && text[i] == '"') {
        // Remembers where the quote opened, since an unterminated field runs to the end of the
        // text and the current line would then point far from the mistake.
        const int quoteLine = line;
        ++i;
        while (true) {
          if (i >= n) throw DataError(file, "", "unterminated quoted field", quoteLine);
          char c = text[i];
          if (c == '"') {
            // A doubled quote stands for one quote and the cell goes on: "a""b" in the file reads
            // as a"b.
            if (i + 1 < n && text[i + 1] == '"') {
              cell += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            ++i;  // a line break inside a cell saved on Windows reads as a plain "\n"
            continue;
          }
          // Line breaks inside cells count too, so later records still report their true line in
          // the file.
          if (c == '\n') ++line;
          cell += c;
          ++i;
        }
        if (!atRecordEnd() && text[i] != ',') {
          throw DataError(file, "",
                          "unexpected text after a closing quote (a quote inside a quoted cell is written \"\")", line);
        }
      } else {
        while (!atRecordEnd() && text[i] != ',') cell += text[i++];
      }
      record.cells.push_back(std::move(cell));
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    // Taking the two characters separately accepts "\r\n", "\n" and a lone "\r" as one record end
    // each.
    if (i < n && text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
    ++line;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

LocalizationTable LocalizationTable::LoadFile(const std::filesystem::path& file) {
  // Binary mode passes line endings through unchanged; ParseCsv deals with them.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "", "cannot open file");
  std::ostringstream text;
  text << in.rdbuf();
  // Only a read error is tested here. An empty file gets past this and is reported by LoadText as
  // an empty table.
  if (in.bad()) throw DataError(file.string(), "", "cannot read file");
  return LoadText(text.view(), file.string());
}

LocalizationTable LocalizationTable::LoadText(std::string_view csv, const std::string& fileName) {
  std::vector<CsvRecord> records = ParseCsv(csv, fileName);
  auto row = std::find_if(records.begin(), records.end(), [](const CsvRecord& r) { return !IsBlank(r); });
  if (row == records.end())
    throw DataError(fileName, "", "empty table: expected a header row starting with \"Key\"", 1);
  if (Trimmed(row->cells[0]) != "Key") {
    throw DataError(fileName, "", "the first column of the header row must be \"Key\"", row->line);
  }

  LocalizationTable table;
  // Header cell index -> language index; -1 for columns without a (new) language name.
  std::vector<int> languageOfColumn(row->cells.size(), -1);
  for (std::size_t c = 1; c < row->cells.size(); ++c) {
    std::string name = Trimmed(row->cells[c]);
    if (name.empty()) continue;
    // Only languages already added are seen here, so the first of two equal columns wins and the
    // later one stays at -1.
    if (table.HasLanguage(name)) {
      Log::Warning("{}:{}: language \"{}\" appears twice; using its first column", fileName, row->line, name);
      continue;
    }
    // For the header Key,English,,French the mapping is -1, 0, -1, 1: the unnamed column is
    // skipped without leaving a gap in languages_.
    languageOfColumn[c] = static_cast<int>(table.languages_.size());
    table.languages_.push_back(std::move(name));
  }

  for (++row; row != records.end(); ++row) {
    // Records without a key are dropped silently, which lets a sheet hold spacer or note rows.
    if (IsBlank(*row) || row->cells[0].empty()) continue;
    // Surplus cells matter only when one has text; trailing empty ones, as spreadsheets often
    // write, pass without a warning.
    if (row->cells.size() > languageOfColumn.size() &&
        std::any_of(row->cells.begin() + static_cast<std::ptrdiff_t>(languageOfColumn.size()), row->cells.end(),
                    [](const std::string& c) { return !c.empty(); })) {
      Log::Warning("{}:{}: key \"{}\" has {} cells but the header has {} (an unquoted comma?); extra cells ignored",
                   fileName, row->line, row->cells[0], row->cells.size(), languageOfColumn.size());
    }
    // Sized for all languages up front, so a short row reads "" in its missing columns.
    std::vector<std::string> texts(table.languages_.size());
    for (std::size_t c = 1; c < row->cells.size() && c < languageOfColumn.size(); ++c) {
      if (languageOfColumn[c] >= 0) texts[static_cast<std::size_t>(languageOfColumn[c])] = std::move(row->cells[c]);
    }
    // emplace keeps the existing row for a repeated key. The key is copied rather than moved, so
    // the warning can still print it.
    if (!table.rows_.emplace(row->cells[0], std::move(texts)).second) {
      Log::Warning("{}:{}: key \"{}\" appears twice; using its first row", fileName, row->line, row->cells[0]);
    }
  }
  auto english = std::find(table.languages_.begin(), table.languages_.end(), kDefaultLanguage);
  // Without an English column column_ stays -1: CurrentLanguage still says "English", but every
  // text reads "" until SetLanguage picks a column that exists.
  if (english != table.languages_.end()) table.column_ = static_cast<int>(english - table.languages_.begin());
  return table;
}

bool LocalizationTable::HasLanguage(std::string_view name) const {
  return std::find(languages_.begin(), languages_.end(), name) != languages_.end();
}

void LocalizationTable::SetLanguage(std::string_view name) {
  auto it = std::find(languages_.begin(), languages_.end(), name);
  if (it == languages_.end()) {
    Log::Error("Localization: unknown language \"{}\"; keeping \"{}\"", name, language_);
    return;
  }
  // Name and index change together; Get uses only the index.
  language_ = *it;
  column_ = static_cast<int>(it - languages_.begin());
}

std::string LocalizationTable::Get(std::string_view key) const {
  auto it = rows_.find(key);
  if (it == rows_.end() || column_ < 0) return {};
  return it->second[static_cast<std::size_t>(column_)];
}

std::vector<std::string> LocalizationTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(rows_.size());
  for (const auto& [key, texts] : rows_) keys.push_back(key);
  return keys;
}

}  // namespace cretacea
