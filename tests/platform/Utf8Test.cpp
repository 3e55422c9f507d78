// Decoding text for layout: every well-formed sequence reads back, every malformed one is one U+FFFD.
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace cretacea {
namespace {

// Each case pairs raw bytes with the code points they must decode to, and one parameterised test
// compares the two as whole strings, so a surplus replacement character fails as well as a missing
// one.
struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string expected;
};
// Found by GoogleTest through the namespace; failures then show the case's name.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decode, ReadsCodePoints) { EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected); }

// Literals are split before a, b, c and d because a hex escape would swallow these letters as
// further digits. The letter must survive the broken bytes before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(Utf8Case{"AllLengths", "A\xC3\xA9\xE3\x81\x82\xF0\x9F\xAA\x99", U"A\u00E9\u3042\U0001FA99"},
                      Utf8Case{"Overlong", "\xC0\xAF" "a", U"\uFFFDa"},
                      Utf8Case{"Surrogate", "\xED\xA0\x80" "b", U"\uFFFDb"},
                      Utf8Case{"Truncated", "\xE3\x81", U"\uFFFD"},
                      Utf8Case{"BrokenByAscii", "\xE3" "c", U"\uFFFDc"},
                      Utf8Case{"StrayContinuation", "\x80" "d", U"\uFFFDd"},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cretacea
