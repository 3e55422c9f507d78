// Culture-independent number texts.
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace cretacea {

// Writes doubles with fmt and reads them back with from_chars. Neither consults the locale in
// these calls, so a text written under one language setting reads the same under another.
std::string NumberText::RoundTrip(double value) { return fmt::format("{}", value); }

std::optional<double> NumberText::Parse(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so a plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The end check refuses trailing text such as "12abc"; from_chars also accepts "inf" and "nan",
  // which isfinite turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace cretacea
