// Numbers as text in one culture-independent form: stored money and the prices written in data assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cretacea {

class NumberText {
 public:
  // The shortest text that parses back to exactly the same double ("200", "1234.5", "1.5e+300").
  static std::string RoundTrip(double value);
  // A decimal number with "." as the decimal point and an optional exponent, surrounding blanks allowed;
  // none for anything else, and for infinities and NaN.
  static std::optional<double> Parse(std::string_view text);
};

}  // namespace cretacea
