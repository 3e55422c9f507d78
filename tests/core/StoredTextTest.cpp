// Stored numbers and dates: one culture- and time-zone-independent form that reads back exactly.
#include "core/DateText.h"
#include "core/NumberText.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>

namespace cretacea {
namespace {

using namespace std::chrono;

// Checks that numbers and dates survive being written as text and read back, and that other forms
// give an empty result instead of a guess. The values sit at the edges: 0.1 + 0.2 needs 17
// significant digits, and 5e-324 is the smallest positive double.
TEST(StoredTextTest, NumbersRoundTripExactly) {
  for (double v :
       {0.0, 200.0, 0.1 + 0.2, 1e300, 1.79769313486231E+300, 5e-324, -1234.5678, std::numeric_limits<double>::max()}) {
    auto back = NumberText::Parse(NumberText::RoundTrip(v));
    ASSERT_TRUE(back.has_value()) << v;
    EXPECT_EQ(*back, v);
  }
}

TEST(StoredTextTest, NumberParsingAcceptsOneFormOnly) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Blanks around the number and a leading plus are accepted, but a decimal comma or trailing
  // letters are not. "1e999" is too large for a double and is refused, not turned into infinity.
  const Case cases[] = {{"200", 200.0},        {" 12.5 ", 12.5},        {"+3", 3.0},
                        {"1.5E+05", 150000.0}, {"1,5", std::nullopt},   {"", std::nullopt},
                        {"abc", std::nullopt}, {"12abc", std::nullopt}, {"inf", std::nullopt},
                        {"nan", std::nullopt}, {"1e999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(NumberText::Parse(c.text), c.value) << c.text;
}

TEST(StoredTextTest, DatesAreUtcWithNanosecondsAndReadBackToTheSameMoment) {
  sys_days day = year{2024} / March / 5;
  system_clock::time_point moment = day + 7h + 8min + 9s + duration_cast<system_clock::duration>(123456789ns);
  EXPECT_EQ(DateText::Format(moment), "2024-03-05T07:08:09.123456789Z");
  EXPECT_EQ(DateText::Parse(DateText::Format(moment)), moment);
  system_clock::time_point now = system_clock::now();
  EXPECT_EQ(DateText::Parse(DateText::Format(now)), now);
  EXPECT_EQ(DateText::Parse("2024-03-05T07:08:09Z"), day + 7h + 8min + 9s);
  // Digits after the point are a fraction of a second, so ".5" means 500 milliseconds, not 5
  // nanoseconds.
  EXPECT_EQ(DateText::Parse("2024-03-05T07:08:09.5Z"), day + 7h + 8min + 9s + 500ms);
}

TEST(StoredTextTest, DatesInOtherFormsDoNotParse) {
  // Among these are a day that does not exist, hour 24, a missing Z, a point without digits and a
  // fraction of ten digits, one more than nanoseconds allow.
  for (const char* text : {"", "03/05/2024", "2024-03-05 07:08:09", "2024-02-30T00:00:00Z", "2024-03-05T24:00:00Z",
                           "2024-03-05T07:08:09", "2024-03-05T07:08:09.Z", "2024-03-05T07:08:09.1234567891Z"}) {
    EXPECT_EQ(DateText::Parse(text), std::nullopt) << text;
  }
}

// The clock counts nanoseconds in 64 bits; a date past either end once wrapped round into another
// moment (9999-12-31 read as a time in 1816, long enough ago to pay the whole offline cap).
TEST(StoredTextTest, DatesTheClockCannotHoldDoNotParse) {
  struct Case {
    const char* text;
    bool readable;
  };
  // The upper limit is about 2262-04-11T23:47:16.85, so second 15 is readable and second 17 is
  // not. The lower limit is about 1677-09-21T00:12:43.15, just after the refused second 42.
  const Case cases[] = {{"9999-12-31T23:59:59Z", false}, {"2262-04-12T00:00:00Z", false},
                        {"2262-04-11T23:47:17Z", false}, {"2262-04-11T23:47:15Z", true},
                        {"2262-04-10T00:00:00Z", true},  {"1678-09-22T00:00:00Z", true},
                        {"1677-09-21T00:12:42Z", false}, {"1600-01-01T00:00:00Z", false},
                        {"0000-01-01T00:00:00Z", false}};
  for (const Case& c : cases) {
    const auto moment = DateText::Parse(c.text);
    EXPECT_EQ(moment.has_value(), c.readable) << c.text;
    if (moment) {
      // Format adds nine fraction digits that the input lacks, so only the first 19 characters, up
      // to the seconds, are compared.
      EXPECT_EQ(DateText::Format(*moment).substr(0, 19), std::string(c.text).substr(0, 19)) << c.text;
    }
  }
}

}  // namespace
}  // namespace cretacea
