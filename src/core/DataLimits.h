// The widest values the park's data may hold where the data itself sets no end: past these a value is
// a slip of the author's hand (and its arithmetic overflows), not a design.
#pragma once

namespace cretacea {

struct DataLimits {
  // No authored ride, check-in, wait or boost lasts longer than a day of game time.
  static constexpr double kMaxSeconds = 24.0 * 3600.0;
  static constexpr double kMaxMinutes = kMaxSeconds / 60.0;
};

}  // namespace cretacea
