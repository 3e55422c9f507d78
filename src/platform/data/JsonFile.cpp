// Loading JSON data assets.
#include "platform/data/JsonFile.h"

#include "platform/data/DataError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace cretacea {

// Reads the whole file into memory and hands it to ParseJson, which turns the parser's byte offset
// into a line and column. Both steps report failure as a DataError with an empty field, since no
// single field is at fault.
nlohmann::json LoadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "", fmt::format("cannot open file: {}", std::strerror(errno)));
  std::ostringstream text;
  // An empty file goes on as empty text, which the parser then rejects.
  text << in.rdbuf();
  if (in.bad()) throw DataError(file.string(), "", "cannot read file");
  return ParseJson(text.view(), file.string());
}

nlohmann::json ParseJson(std::string_view text, const std::string& fileName) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte is the 1-based offset of the character the parser stopped at.
    std::size_t offset = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    std::string_view before = text.substr(0, offset);
    int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    std::size_t lineStart = before.rfind('\n');
    std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    // Keep nlohmann's reason, without its exception tag and its own position prefix.
    std::string_view reason = e.what();
    // The tag must go first, because the next check looks for the position prefix at the very
    // start.
    if (auto tag = reason.find("] "); tag != std::string_view::npos) reason.remove_prefix(tag + 2);
    if (reason.starts_with("parse error")) {
      if (auto colon = reason.find(": "); colon != std::string_view::npos) reason.remove_prefix(colon + 2);
    }
    throw DataError(fileName, "", fmt::format("invalid JSON at column {}: {}", column, reason), line);
  }
}

}  // namespace cretacea
