// Dates and times as stored text: UTC in ISO 8601 with nanoseconds, so the same moment comes back
// whatever the device's language or time zone.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cretacea {

class DateText {
 public:
  using time_point = std::chrono::system_clock::time_point;

  // "2024-01-31T08:05:09.123456789Z"
  static std::string Format(time_point moment);
  // The moment of a text written by Format (1 to 9 fraction digits, or none); none for anything else,
  // and for dates the clock cannot hold (before 1678-09-22 or after 2262-04-10).
  static std::optional<time_point> Parse(std::string_view text);
};

}  // namespace cretacea
