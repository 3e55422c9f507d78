// Stored dates: UTC, ISO 8601, nanoseconds.
#include "core/DateText.h"

#include <charconv>
#include <fmt/format.h>

namespace cretacea {
namespace {
using namespace std::chrono;

// Reads exactly `digits` decimal digits at `pos`.
bool ReadFixed(std::string_view text, size_t& pos, int digits, int& out) {
  // The full width is checked before any character is read, and pos and out change only on
  // success.
  if (pos + digits > text.size()) return false;
  int value = 0;
  for (int i = 0; i < digits; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += digits;
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}
}  // namespace

std::string DateText::Format(time_point moment) {
  auto ns = duration_cast<nanoseconds>(moment.time_since_epoch());
  // Rounding down instead of towards zero keeps inDay from going negative before 1970: one
  // nanosecond before the epoch falls on 1969-12-31 at 23:59:59.999999999.
  auto day = floor<days>(ns);
  year_month_day ymd{sys_days{day}};
  auto inDay = ns - day;
  auto h = duration_cast<hours>(inDay);
  auto m = duration_cast<minutes>(inDay - h);
  auto s = duration_cast<seconds>(inDay - h - m);
  auto frac = (inDay - h - m - s).count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:09}Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), h.count(), m.count(),
                     s.count(), frac);
}

std::optional<DateText::time_point> DateText::Parse(std::string_view text) {
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadFixed(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, mo) ||
      !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, d) || !Expect(text, pos, 'T') ||
      !ReadFixed(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, mi) ||
      !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, s))
    return std::nullopt;
  long long fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    // Stops after nine digits; a tenth is left standing where the 'Z' must be, so the text is
    // refused.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 9) {
      fraction = fraction * 10 + (text[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Scales the digits read to nanoseconds: ".5" gives 5, and eight more steps make it 500000000.
    for (int i = digits; i < 9; ++i) fraction *= 10;
  }
  if (!Expect(text, pos, 'Z') || pos != text.size()) return std::nullopt;
  if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  // The digits alone admit month 13 or 2023-02-29; ok() checks against the calendar.
  year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok()) return std::nullopt;
  // The clock counts nanoseconds in 64 bits: about 1678 to 2262. A date beyond is refused like an
  // unreadable one instead of wrapping round to some other moment.
  using Rep = system_clock::duration;
  // Counted in whole seconds, where even year 9999 fits easily, so the range is tested before
  // anything is turned into nanoseconds.
  const long long whole = static_cast<long long>(sys_days{ymd}.time_since_epoch().count()) * 86400LL + h * 3600LL +
                          mi * 60LL + s;
  // The limits themselves are refused too: the last whole second is only partly covered by the
  // clock, and the fraction added below could run past its end.
  if (whole >= duration_cast<seconds>(Rep::max()).count() || whole <= duration_cast<seconds>(Rep::min()).count())
    return std::nullopt;
  nanoseconds since = sys_days{ymd}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s} + nanoseconds{fraction};
  return time_point{duration_cast<system_clock::duration>(since)};
}

}  // namespace cretacea
