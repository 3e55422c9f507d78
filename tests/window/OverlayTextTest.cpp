// Corner text: the split into text and icons, and its drawing with the built-in font (in the corner,
// readable over any ground, nothing outside its backdrop).
#include "platform/window/OverlayText.h"

#include "platform/window/BitmapFont.h"

#include <gtest/gtest.h>

namespace cretacea {
namespace {

TextRun T(std::string s) { return TextRun{false, 0, std::move(s)}; }
TextRun S(int n) { return TextRun{true, n, {}}; }

TEST(OverlayTextRuns, SplitsTextAndSpriteIconsAndDropsOtherTags) {
  struct Case {
    std::string line;
    std::vector<TextRun> runs;
  };
  const std::vector<Case> cases = {
      {"<sprite=0>1.2K", {S(0), T("1.2K")}},
      {"Gold <sprite=1> 40", {T("Gold "), S(1), T(" 40")}},
      {"<color=#FFD700>250</color>", {T("250")}},
      {"<sprite=0><sprite=12>", {S(0), S(12)}},
      {"<sprite=x>5", {T("5")}},  // not an icon: a tag like any other
      {"<sprite=-1>5", {T("5")}},
      {"a < b", {T("a < b")}},  // no closing '>': plain text
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(OverlayText::Runs(c.line), c.runs) << c.line;
}

TEST(BitmapFont, MeasuresCharactersNotBytes) {
  EXPECT_EQ(BitmapFont::TextWidth("", 3), 0);
  EXPECT_EQ(BitmapFont::TextWidth("AB", 1), 2 * BitmapFont::kAdvance - 1);
  EXPECT_EQ(BitmapFont::TextWidth("AB", 3), 3 * (2 * BitmapFont::kAdvance - 1));
  EXPECT_EQ(BitmapFont::TextWidth("\xC3\xA9t\xC3\xA9", 1), BitmapFont::TextWidth("ete", 1)) << "UTF-8 letters";
  // Every printable character has a glyph; a space has no pixel, anything else shows a box.
  for (char c = '!'; c <= '~'; ++c) {
    bool any = false;
    for (int y = 0; y < BitmapFont::kGlyphHeight; ++y)
      for (int x = 0; x < BitmapFont::kGlyphWidth; ++x) any = any || BitmapFont::Pixel(c, x, y);
    EXPECT_TRUE(any) << c;
  }
  EXPECT_FALSE(BitmapFont::Pixel(' ', 2, 3));
  EXPECT_TRUE(BitmapFont::Pixel('\x01', 0, 0));
}

TEST(OverlayTextDraw, WritesTheLinesInTheTopLeftCornerOnly) {
  const Rgba8 ground{90, 160, 80, 255};
  PixelBuffer img(400, 800, ground);
  OverlayText::Draw(img, {"<sprite=0>1.5K", "Gold 7"});
  const int scale = OverlayText::Scale(800);
  int white = 0, coin = 0, touchedOutside = 0;
  for (int row = 0; row < img.height(); ++row)
    for (int x = 0; x < img.width(); ++x) {
      const Rgba8 p = img.At(x, row);
      if (p == OverlayText::kTextColor) ++white;
      if (p == OverlayText::SpriteColor(0)) ++coin;
      const bool inCorner = x < 200 && row < 3 * BitmapFont::kLineHeight * scale;
      if (!inCorner && p != ground) ++touchedOutside;
      EXPECT_EQ(p.a, 255);
    }
  EXPECT_GT(white, 20 * scale * scale) << "the letters";
  EXPECT_GT(coin, 4) << "the coin";
  EXPECT_EQ(touchedOutside, 0);
  // The backdrop darkens the ground around the letters.
  const Rgba8 behind = img.At(2 * scale * 4 - 1, 2 * scale * 4 - 1);
  EXPECT_LT(behind.g, ground.g);

  PixelBuffer untouched(50, 50, ground);
  OverlayText::Draw(untouched, {});
  EXPECT_EQ(untouched.At(10, 10), ground) << "no lines, no backdrop";
}

}  // namespace
}  // namespace cretacea
