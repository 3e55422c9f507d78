// The error a bad data asset raises.
#include "platform/data/DataError.h"

#include <fmt/format.h>

namespace cretacea {
namespace {

// Joins the parts into the what() text, leaving out an unknown line and an empty field, while the
// constructor also stores each part for callers to read separately.
std::string Describe(const std::string& file, const std::string& field, const std::string& message, int line) {
  std::string text = file;
  if (line > 0) text += fmt::format(":{}", line);
  if (!field.empty()) text += fmt::format(": field \"{}\"", field);
  text += ": ";
  text += message;
  return text;
}

}  // namespace

// The base is initialised before the members, so Describe reads the strings before they are moved
// from.
DataError::DataError(std::string fileName, std::string fieldPath, const std::string& text, int lineNumber)
    : std::runtime_error(Describe(fileName, fieldPath, text, lineNumber)),
      file(std::move(fileName)),
      field(std::move(fieldPath)),
      line(lineNumber),
      message(text) {}

}  // namespace cretacea
