// The font text engine on the real fonts: every text of the table draws in every language, lines break
// where each script allows, emoji come out in colour, and alignment, sprites and line height hold.
#include "platform/text/FontTextEngine.h"

#include "platform/localization/LocalizationTable.h"
#include "platform/log/Log.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Utf8.h"

#include "TestEnv.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea::test {
namespace {

// One engine for the whole program: opening the fonts and filling the atlas is done once.
FontTextEngine* SharedEngine() {
  // The lambda runs on the first call only, and its result is kept even when it is null, so
  // without fonts every later test skips at once instead of searching again. Since the engine
  // outlives each test, its atlas may already hold glyphs from earlier tests; a test on the atlas
  // has to compare against a count it read itself.
  static std::unique_ptr<FontTextEngine> engine = [] {
    Log::SetPrinting(false);
    return FontTextEngine::CreateDefault();
  }();
  return engine.get();
}

// The code points of a UTF-8 string, each as its own UTF-8 string.
std::vector<std::string> CodePoints(std::string_view utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // A UTF-8 continuation byte has the form 10xxxxxx, so masking with 0xC0 leaves 0x80; any other
    // byte opens a new code point. For "é", stored as C3 A9, C3 gives 0xC0 and opens a string,
    // while A9 gives 0x80 and joins it. The out.empty() test keeps back() from being called on an
    // empty vector when the text begins with a continuation byte.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 || out.empty()) {
      out.emplace_back(1, utf8[i]);
    } else {
      out.back() += utf8[i];
    }
  }
  return out;
}

// One run holds the whole text, so the run index of a glyph says nothing about its character; use
// PerCharacter where that matters. The default maxWidth of 0 means no wrapping: only a "\n" then
// starts a new line.
TextLayoutRequest Request(std::string text, std::string language, float fontSize = 32.f, float maxWidth = 0.f) {
  TextLayoutRequest r;
  r.runs.push_back(TextRunIn{std::move(text)});
  r.language = std::move(language);
  r.fontSize = fontSize;
  r.maxWidth = maxWidth;
  return r;
}

// One run per code point, so each glyph's run is the index of the character it starts with.
TextLayoutRequest PerCharacter(std::string_view text, std::string language, float fontSize, float maxWidth) {
  TextLayoutRequest r;
  for (std::string& c : CodePoints(text)) r.runs.push_back(TextRunIn{std::move(c)});
  r.language = std::move(language);
  r.fontSize = fontSize;
  r.maxWidth = maxWidth;
  return r;
}

int LineOf(const TextLayout& layout, const PlacedGlyph& g) {
  return static_cast<int>(std::floor((g.min.y + g.max.y) * 0.5f / layout.lineHeight));
}

// The first character of every line after the first (from a PerCharacter layout).
std::vector<int> WrappedLineStarts(const TextLayout& layout) {
  std::map<int, int> first;
  for (const PlacedGlyph& g : layout.glyphs) {
    const int line = LineOf(layout, g);
    auto it = first.find(line);
    // Keeps the lowest run on the line, so the result does not depend on the order in which the
    // layout lists its glyphs.
    if (it == first.end() || g.run < it->second) first[line] = g.run;
  }
  std::vector<int> starts;
  for (const auto& [line, run] : first) {
    if (line > 0) starts.push_back(run);
  }
  return starts;
}

// The alpha of a glyph's atlas texels, row by row.
std::vector<uint8_t> Texels(const PlacedGlyph& g) {
  std::vector<uint8_t> alpha;
  const UiTexture* tex = UiTextures::Get(g.texture);
  // A texture that is gone gives an empty result. Two such results compare equal, so a test that
  // expects two glyphs to differ fails rather than passing on missing data.
  if (tex == nullptr) return alpha;
  for (int y = static_cast<int>(g.uvMin.y * tex->height); y < static_cast<int>(g.uvMax.y * tex->height); ++y) {
    for (int x = static_cast<int>(g.uvMin.x * tex->width); x < static_cast<int>(g.uvMax.x * tex->width); ++x) {
      // Texels are four bytes each, stored row by row, with alpha last. In a texture 1024 wide, x
      // = 10 and y = 2 lead to byte (2 * 1024 + 10) * 4 + 3 = 8235.
      alpha.push_back(tex->rgba[(static_cast<size_t>(y) * tex->width + x) * 4 + 3]);
    }
  }
  return alpha;
}

// Base of the tests that need the real fonts. SetUp borrows the shared engine and skips the test
// when there is none, so test bodies can use the pointer without checking it. The fixture does not
// own the engine and must not delete it.
class FontTextEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = SharedEngine();
    if (engine == nullptr) GTEST_SKIP() << "Noto fonts are not installed (fonts-noto-core): no font text engine";
  }
  // Lays `text` out at every width from `from` to `to` by `step`: no glyph missing, every line within
  // its width, and `checkStart(start, width)` for the first character of every wrapped line. Returns
  // how many layouts wrapped at least `minWraps` times.
  template <typename CheckStart>
  int SweepWidths(const std::string& text, const std::string& language, float fontSize, float from, float to,
                  float step, size_t minWraps, CheckStart checkStart) {
    int wrappedLayouts = 0;
    // The bounds and steps passed in are whole numbers, which a float holds exactly at this size,
    // so the sum does not drift and `to` itself is tried when a step lands on it.
    for (float width = from; width <= to; width += step) {
      const TextLayout layout = engine->Layout(PerCharacter(text, language, fontSize, width));
      EXPECT_EQ(layout.missing, 0) << "width " << width;
      // Half a pixel of slack keeps rounding in the summed widths from failing a line that just
      // fits.
      for (float w : layout.lineWidths) EXPECT_LE(w, width + 0.5f) << "width " << width;
      const std::vector<int> starts = WrappedLineStarts(layout);
      if (starts.size() >= minWraps) ++wrappedLayouts;
      // Every wrapped line is checked, also in layouts with fewer than minWraps breaks; that limit
      // affects only the returned count. Callers compare the count with a minimum, because a sweep
      // in which nothing wrapped would never call checkStart and would pass without testing
      // anything.
      for (int start : starts) checkStart(start, width);
    }
    return wrappedLayouts;
  }
  FontTextEngine* engine = nullptr;
};

TEST_F(FontTextEngineTest, EveryTableTextDrawsInEveryLanguageWithoutMissingGlyphs) {
  // Without the emoji font, an emoji in a table text would count as missing and look like an
  // engine failure, so the test skips instead.
  if (!engine->HasEmoji()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
  const LocalizationTable table =
      LocalizationTable::LoadFile(std::filesystem::path(CRETACEA_SOURCE_DIR) / "assets/localization/Localization.csv");
  const std::vector<std::string> expected = {"English", "Chinese",    "Dutch",   "French",  "German",
                                             "Italian", "Japanese",   "Polish",  "Portuguese", "Russian",
                                             "Spanish", "Thai",       "Vietnamese"};
  // The vectors are compared in order, so moving a language column fails here as surely as adding
  // or removing one. A new language also changes the 13 in the count further down.
  ASSERT_EQ(table.Languages(), expected);
  const std::vector<std::string> keys = table.Keys();
  ASSERT_GT(keys.size(), 100u);

  // SetLanguage changes the table it is called on, so the switching is done on a copy while the
  // loop walks the languages of the untouched original.
  LocalizationTable reader = table;
  int laidOut = 0;
  std::string failures;
  for (const std::string& language : table.Languages()) {
    reader.SetLanguage(language);
    for (const std::string& key : keys) {
      const std::string text = reader.Get(key);
      // A text that is empty in this language has nothing to draw. It is not counted either, which
      // lets the total below reveal a table that is mostly empty.
      if (text.empty()) continue;
      const TextLayout layout = engine->Layout(Request(text, language, 28.f, 360.f));
      ++laidOut;
      // The second condition catches a text that yields no glyph at all while reporting none
      // missing. Failures are gathered in one string, so a single run lists every bad text instead
      // of stopping at the first.
      if (layout.missing != 0 || layout.glyphs.empty()) {
        failures += language + " " + key + " (" + std::to_string(layout.missing) + " missing): " + text + "\n";
      }
    }
  }
  EXPECT_GT(laidOut, 13 * 100);
  EXPECT_EQ(failures, "");
}

TEST_F(FontTextEngineTest, JapaneseWrapsBetweenCharactersAndNeverBeforeClosingPunctuation) {
  const std::string text = "公園の観覧車はとても高くて、頂上から海が見えます。今日は天気が良いので、たくさんのお客さんが来ました。";
  const std::vector<std::string> chars = CodePoints(text);
  const std::set<std::string> closing = {"、", "。"};
  // Every width from three to sixteen ideographs: somewhere a naive break would land before 、 or 。.
  const int wrappedLayouts = SweepWidths(text, "Japanese", 32.f, 100.f, 520.f, 8.f, 1, [&](int start, float width) {
    // PerCharacter makes one run per code point and CodePoints splits the text the same way, so a
    // run index can be used directly as an index into chars.
    EXPECT_FALSE(closing.count(chars[static_cast<size_t>(start)]))
        << "line starts with " << chars[static_cast<size_t>(start)] << " at width " << width;
  });
  EXPECT_GT(wrappedLayouts, 40);
}

TEST_F(FontTextEngineTest, ThaiWrapsAtDictionaryWordBoundariesAndDrawsItsDigits) {
  const std::string text = "สวนสนุกของเรามีเครื่องเล่นใหม่ 3 อย่างและร้านอาหาร 12 ร้านสำหรับนักท่องเที่ยวทุกคน";
  // Decoded to one element per code point, so positions in `wide`, break positions from libthai
  // and run indexes from PerCharacter all count the same thing and can be compared directly.
  const std::u32string wide = Utf8::Decode(text);
  // Where libthai itself would break, plus after every space.
  std::set<int> allowed;
  {
    ThBrk* brk = th_brk_new(nullptr);
    // ASSERT leaves the test when the dictionary cannot be loaded. Nothing has been allocated
    // through libthai at that point, so there is nothing to release.
    ASSERT_NE(brk, nullptr) << "libthai's dictionary is missing";
    std::vector<wchar_t> s(wide.begin(), wide.end());
    // libthai reads the text up to a terminating zero, which the decoded string does not bring
    // along when it is copied by its iterators.
    s.push_back(0);
    std::vector<int> pos(wide.size() + 1);
    const int count = th_brk_wc_find_breaks(brk, s.data(), pos.data(), pos.size());
    // Only the first `count` entries were written; the rest of pos still holds zeros and must stay
    // out of the set. Each position is the index of the character that would begin the new line.
    allowed.insert(pos.begin(), pos.begin() + count);
    th_brk_delete(brk);
  }
  for (size_t i = 1; i < wide.size(); ++i) {
    // Character i may start a line when a space stands just before it: in "ab cd" the space is at
    // 2, so 3 is allowed. The loop starts at 1 because it looks back by one.
    if (wide[i - 1] == U' ') allowed.insert(static_cast<int>(i));
  }
  ASSERT_GT(allowed.size(), 10u);

  // With minWraps at 2, a layout counts only when it has three lines or more. The sweep covers 31
  // widths, from 200 to 560.
  const int wrappedLayouts = SweepWidths(text, "Thai", 32.f, 200.f, 560.f, 12.f, 2, [&](int start, float width) {
    EXPECT_TRUE(allowed.count(start)) << "break before character " << start << " at width " << width;
  });
  EXPECT_GT(wrappedLayouts, 10);

  // The digits inside the Thai text are drawn, and are not the missing-glyph box.
  const TextLayout layout = engine->Layout(PerCharacter(text, "Thai", 32.f, 0.f));
  std::set<int> drawn;
  for (const PlacedGlyph& g : layout.glyphs) {
    // A run enters the set once it has at least one real glyph, so a digit drawn only as the
    // missing box fails the check below.
    if (!g.missing) drawn.insert(g.run);
  }
  for (size_t i = 0; i < wide.size(); ++i) {
    if (wide[i] >= U'0' && wide[i] <= U'9') {
      EXPECT_TRUE(drawn.count(static_cast<int>(i))) << "digit at " << i;
    }
  }
}

TEST_F(FontTextEngineTest, EnglishWrapsAtSpacesAndBreaksAWordWiderThanTheLine) {
  const std::string text = "The ferris wheel turns slowly above the busy park while visitors queue for the roller coaster";
  const std::vector<std::string> chars = CodePoints(text);
  const int wrappedLayouts = SweepWidths(text, "English", 24.f, 110.f, 600.f, 17.f, 1, [&](int start, float width) {
    EXPECT_EQ(chars[static_cast<size_t>(start) - 1], " ") << "width " << width;
  });
  EXPECT_GT(wrappedLayouts, 20);

  const TextLayout unwrapped = engine->Layout(Request(text, "English", 24.f));
  EXPECT_EQ(unwrapped.lineWidths.size(), 1u);

  // There is no space in this word, so the only way to keep within 120 is to break between
  // letters.
  const TextLayout longWord = engine->Layout(Request("Supercalifragilisticexpialidocious", "English", 24.f, 120.f));
  ASSERT_GE(longWord.lineWidths.size(), 3u);
  for (size_t i = 0; i < longWord.lineWidths.size(); ++i) {
    EXPECT_LE(longWord.lineWidths[i], 120.5f);
    // The last line holds whatever is left and may be short, so only the lines before it must be
    // filled to at least three quarters of the width, 90 of 120.
    if (i + 1 < longWord.lineWidths.size()) {
      EXPECT_GT(longWord.lineWidths[i], 90.f);  // filled before breaking
    }
  }
}

TEST_F(FontTextEngineTest, AlignmentPlacesEachLineWithinTheWidth) {
  auto layoutAligned = [&](TextAlign align) {
    // Both lines are far narrower than 300, which leaves room for the alignments to move them by
    // different amounts.
    TextLayoutRequest r = Request("Roller\nCoaster", "English", 30.f, 300.f);
    r.align = align;
    return engine->Layout(r);
  };
  const TextLayout left = layoutAligned(TextAlign::Left);
  const TextLayout centre = layoutAligned(TextAlign::Center);
  const TextLayout right = layoutAligned(TextAlign::Right);
  ASSERT_EQ(left.lineWidths.size(), 2u);
  // The loop below uses one index for all three layouts, so their glyph counts must match before
  // it starts.
  ASSERT_EQ(left.glyphs.size(), centre.glyphs.size());
  ASSERT_EQ(left.glyphs.size(), right.glyphs.size());
  for (size_t i = 0; i < left.glyphs.size(); ++i) {
    const float lineWidth = left.lineWidths[static_cast<size_t>(LineOf(left, left.glyphs[i]))];
    EXPECT_NEAR(centre.glyphs[i].min.x - left.glyphs[i].min.x, (300.f - lineWidth) / 2.f, 1.f) << i;
    EXPECT_NEAR(right.glyphs[i].min.x - left.glyphs[i].min.x, 300.f - lineWidth, 1.f) << i;
    EXPECT_EQ(centre.glyphs[i].min.y, left.glyphs[i].min.y);
  }
  // Without a width the lines align within the widest one.
  TextLayoutRequest free = Request("Roller\nCoaster", "English", 30.f);
  free.align = TextAlign::Right;
  const TextLayout unboxed = engine->Layout(free);
  // The last glyph belongs to the last line. Its drawn edge can differ a little from the end of
  // its advance, which is what the width measures, hence the tolerance of 3.
  EXPECT_NEAR(unboxed.glyphs.back().max.x, unboxed.width, 3.f);
}

TEST_F(FontTextEngineTest, LinesStackByTheFontsLineHeightTimesTheSpacing) {
  TextLayoutRequest r = Request("Best Ride\nLeast Profit\n", "English", 32.f);
  const TextLayout single = engine->Layout(r);
  ASSERT_EQ(single.lineWidths.size(), 3u);  // the trailing "\n" opens an empty last line
  EXPECT_EQ(single.lineWidths[2], 0.f);
  // The real height depends on the installed font, so it is only bounded: above 32 and below 51.2
  // for this size.
  EXPECT_GT(single.lineHeight, 32.f);
  EXPECT_LT(single.lineHeight, 32.f * 1.6f);
  EXPECT_FLOAT_EQ(single.height, 3.f * single.lineHeight);
  r.lineSpacing = 1.5f;
  const TextLayout spaced = engine->Layout(r);
  // The spacing is already part of the reported lineHeight, not a gap added between lines, so the
  // total height stays three times lineHeight and LineOf works on spaced text too.
  EXPECT_FLOAT_EQ(spaced.lineHeight, single.lineHeight * 1.5f);
  EXPECT_FLOAT_EQ(spaced.height, 3.f * spaced.lineHeight);
}

TEST_F(FontTextEngineTest, SpriteRunIsASquareOfTheFontSizeOnTheBaseline) {
  TextLayoutRequest r;
  // The third value of the middle run makes it a sprite. Its text takes no room: the total width
  // checked at the end has space only for the two text runs and the 40 wide square.
  r.runs = {TextRunIn{"Cost "}, TextRunIn{"ignored", {255, 255, 255, 255}, 7}, TextRunIn{"50"}};
  r.fontSize = 40.f;
  const TextLayout layout = engine->Layout(r);
  const TextLayout suffix = engine->Layout(Request("50", "English", 40.f));
  auto sprite = std::find_if(layout.glyphs.begin(), layout.glyphs.end(), [](const PlacedGlyph& g) { return g.sprite >= 0; });
  ASSERT_NE(sprite, layout.glyphs.end());
  EXPECT_EQ(sprite->sprite, 7);
  EXPECT_EQ(sprite->run, 1);
  EXPECT_FLOAT_EQ(sprite->max.x - sprite->min.x, 40.f);
  EXPECT_FLOAT_EQ(sprite->max.y - sprite->min.y, 40.f);
  // After "Cost " (its trailing space included) and before "50", straddling the digits' baseline.
  const float costAndSpace =
      engine->Layout(Request("Cost x", "English", 40.f)).width - engine->Layout(Request("x", "English", 40.f)).width;
  EXPECT_NEAR(sprite->min.x, costAndSpace, 1.f);
  // The layout ends with the glyphs of "50", so the second from the end is the 5.
  const PlacedGlyph& five = layout.glyphs[layout.glyphs.size() - 2];
  EXPECT_EQ(five.run, 2);
  // The gap between the sprite and the 5 must equal the gap the 5 has at the start of a line of
  // its own. The sprite therefore adds no spacing beyond its square.
  EXPECT_NEAR(five.min.x - sprite->max.x, suffix.glyphs[0].min.x, 1.f);
  EXPECT_LT(sprite->min.y, five.min.y);      // above the digits' tops
  EXPECT_GT(sprite->max.y, five.max.y);      // and below the baseline they stand on
  EXPECT_NEAR(layout.width, costAndSpace + 40.f + suffix.width, 1.f);
}

// The name becomes the end of the test's name, so it has to be unique and made of letters and
// digits only. A flag's text is two code points that must be drawn as one picture.
struct EmojiCase {
  const char* name;
  const char* text;
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as EmojiCase.
void PrintTo(const EmojiCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class FontTextEngineEmoji : public FontTextEngineTest, public ::testing::WithParamInterface<EmojiCase> {
 protected:
  void SetUp() override {
    FontTextEngineTest::SetUp();
    // A skip in the base SetUp returns only from that function, and control then continues here
    // with a null engine. The null check prevents a crash in that case.
    if (engine != nullptr && !engine->HasEmoji()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
  }
};

TEST_P(FontTextEngineEmoji, RendersInColourForSpritesAndInText) {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(engine->RenderEmoji(GetParam().text, 48, width, height, rgba));
  EXPECT_EQ(height, 48);
  EXPECT_GE(width, 36);
  EXPECT_LE(width, 64);
  ASSERT_EQ(rgba.size(), static_cast<size_t>(width) * height * 4);
  int covered = 0, coloured = 0;
  for (size_t i = 0; i < rgba.size(); i += 4) {
    if (rgba[i + 3] > 128) ++covered;
    // Given a braced list, std::minmax returns copies and not references, so lo and hi stay valid
    // after this statement. A grey pixel has a spread of 0 between its channels; one of (200, 180,
    // 60) has 140 and counts as coloured.
    const auto [lo, hi] = std::minmax({rgba[i], rgba[i + 1], rgba[i + 2]});
    if (rgba[i + 3] > 128 && hi - lo > 40) ++coloured;
  }
  // At least a fifth of the picture must be solid: for 48 by 48 that is more than 460 of 2304
  // pixels.
  EXPECT_GT(covered, width * height / 5);
  EXPECT_GT(coloured, 20);

  const TextLayout layout = engine->Layout(Request(std::string(GetParam().text) + " 1,250", "English", 36.f));
  EXPECT_EQ(layout.missing, 0);
  ASSERT_FALSE(layout.glyphs.empty());
  const PlacedGlyph& emoji = layout.glyphs.front();
  EXPECT_TRUE(emoji.colorGlyph);
  // The emoji follows the size of the text around it: between 28.8 and 50.4 high for a font size
  // of 36.
  EXPECT_GT(emoji.max.y - emoji.min.y, 36.f * 0.8f);
  EXPECT_LT(emoji.max.y - emoji.min.y, 36.f * 1.4f);
  // Exactly one colour glyph means that a flag's two code points were joined into one, and that
  // the digits came from a text font instead of the emoji font.
  EXPECT_EQ(std::count_if(layout.glyphs.begin(), layout.glyphs.end(), [](const PlacedGlyph& g) { return g.colorGlyph; }), 1);
}

INSTANTIATE_TEST_SUITE_P(Icons, FontTextEngineEmoji,
                         ::testing::Values(EmojiCase{"Coin", "🪙"}, EmojiCase{"Gem", "💎"}, EmojiCase{"Lock", "🔒"},
                                           EmojiCase{"FlagOfJapan", "🇯🇵"}, EmojiCase{"FlagOfThailand", "🇹🇭"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontTextEngineTest, EmojiTheFontLacksIsRefused) {
  // The outputs start out non-zero and non-empty, so the checks below show that a refusal clears
  // them rather than merely leaving them alone.
  int width = 1, height = 1;
  std::vector<uint8_t> rgba(4);
  EXPECT_FALSE(engine->RenderEmoji("\xF0\x93\x80\x80", 48, width, height, rgba));  // an Egyptian hieroglyph
  EXPECT_EQ(width, 0);
  EXPECT_TRUE(rgba.empty());
  EXPECT_FALSE(engine->RenderEmoji("", 48, width, height, rgba));
}

TEST_F(FontTextEngineTest, CharactersNoFontHasAreCountedAndDrawnAsTheMissingBox) {
  // The literal is split before the B because B is a hexadecimal digit: written together, the last
  // escape would read on as \x80B.
  const TextLayout layout = engine->Layout(Request("A\xF0\x93\x80\x80" "B", "English", 32.f));
  EXPECT_EQ(layout.missing, 1);
  // The four bytes form one code point, so they give one box, not four.
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_FALSE(layout.glyphs[0].missing);
  EXPECT_TRUE(layout.glyphs[1].missing);
  EXPECT_FALSE(layout.glyphs[2].missing);
  EXPECT_GT(layout.glyphs[1].max.x - layout.glyphs[1].min.x, 5.f);
  // The box moves the pen forward like any other glyph, so the B does not land on top of it.
  EXPECT_GT(layout.glyphs[2].min.x, layout.glyphs[1].max.x);
}

TEST_F(FontTextEngineTest, GlyphsAreWhiteCoverageOnAtlasTexturesThatSurviveATextureReset) {
  auto checkTexels = [&](const TextLayout& layout) {
    // An ASSERT inside a lambda returns from the lambda only, so the test still goes on to the
    // reset and the second check.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    for (const PlacedGlyph& g : layout.glyphs) {
      const UiTexture* tex = UiTextures::Get(g.texture);
      ASSERT_NE(tex, nullptr);
      EXPECT_GT(tex->revision, 1u);
      int maxAlpha = 0;
      bool white = true;
      for (int y = static_cast<int>(g.uvMin.y * tex->height); y < static_cast<int>(g.uvMax.y * tex->height); ++y) {
        for (int x = static_cast<int>(g.uvMin.x * tex->width); x < static_cast<int>(g.uvMax.x * tex->width); ++x) {
          const uint8_t* p = &tex->rgba[(static_cast<size_t>(y) * tex->width + x) * 4];
          maxAlpha = std::max<int>(maxAlpha, p[3]);
          // The colour of a fully transparent texel is never seen, so only texels with some
          // coverage have to be white.
          if (p[3] > 0 && (p[0] != 255 || p[1] != 255 || p[2] != 255)) white = false;
        }
      }
      EXPECT_GT(maxAlpha, 200);
      EXPECT_TRUE(white);
      EXPECT_FALSE(g.colorGlyph);
    }
  };
  checkTexels(engine->Layout(Request("Park", "English", 27.f)));
  // Drops the textures while the engine keeps running. The same request is then laid out again,
  // and its glyphs have to point at textures that exist and hold their pixels, not at handles from
  // before the reset.
  UiTextures::Clear();
  checkTexels(engine->Layout(Request("Park", "English", 27.f)));
}

TEST_F(FontTextEngineTest, SameRequestGivesTheSameLayoutFromTheCache) {
  // Mixes scripts and an emoji in a narrow box, so that several fonts and the line breaking all
  // take part in the repeated request.
  TextLayoutRequest r = Request("Balloon Flight 気球 บอลลูน 🎈", "Japanese", 26.f, 150.f);
  r.runs.push_back(TextRunIn{" x2", {255, 200, 0, 255}});
  const TextLayout first = engine->Layout(r);
  const size_t cached = engine->atlas().glyphCount();
  const TextLayout second = engine->Layout(r);
  // An unchanged glyph count shows that the second layout added nothing to the atlas.
  EXPECT_EQ(engine->atlas().glyphCount(), cached);
  ASSERT_EQ(first.glyphs.size(), second.glyphs.size());
  for (size_t i = 0; i < first.glyphs.size(); ++i) {
    const PlacedGlyph& a = first.glyphs[i];
    const PlacedGlyph& b = second.glyphs[i];
    EXPECT_TRUE(a.min == b.min && a.max == b.max && a.uvMin == b.uvMin && a.uvMax == b.uvMax &&
                a.texture == b.texture && a.color == b.color && a.colorGlyph == b.colorGlyph && a.run == b.run &&
                a.missing == b.missing)
        << i;
  }
  EXPECT_EQ(first.lineWidths, second.lineWidths);
  EXPECT_EQ(first.height, second.height);
  EXPECT_EQ(first.missing, 0);
  EXPECT_GE(first.lineWidths.size(), 2u);
  // The last glyph comes from the second run, so it carries that run's colour. The extra
  // parentheses keep the commas inside the braces from being read as separate macro arguments.
  EXPECT_EQ(first.glyphs.back().color, (Rgba8{255, 200, 0, 255}));
}

TEST_F(FontTextEngineTest, BoldAndLanguageChooseTheFace) {
  TextLayoutRequest regular = Request("Roller Coaster", "English", 32.f);
  TextLayoutRequest bold = regular;
  bold.bold = true;
  EXPECT_GT(engine->Layout(bold).width, engine->Layout(regular).width);
  // The same ideograph has a Japanese and a Chinese form: 直 differs between the two faces.
  const TextLayout ja = engine->Layout(Request("直", "Japanese", 40.f));
  const TextLayout zh = engine->Layout(Request("直", "Chinese", 40.f));
  ASSERT_EQ(ja.glyphs.size(), 1u);
  ASSERT_EQ(zh.glyphs.size(), 1u);
  EXPECT_NE(Texels(ja.glyphs[0]), Texels(zh.glyphs[0]));
  // An unknown language is laid out as English, with one log line.
  LogCapture capture;
  EXPECT_EQ(engine->Layout(Request("Park", "Klingon", 32.f)).width, engine->Layout(Request("Park", "English", 32.f)).width);
  engine->Layout(Request("Park", "Klingon", 32.f));
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Klingon"), 1);
}

// Builds engines of its own instead of using the shared one, because it needs control over which
// font files they get. It therefore runs without the Noto fonts too.
TEST(FontTextEngineFiles, FontFolderVariableComesFirstAndAMissingBaseFontLeavesNoEngine) {
  TempDir dir;
  const std::filesystem::path standIn = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(standIn)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  // Only the file name matters for the lookup, so another font placed under the expected name is
  // enough.
  std::filesystem::create_symlink(standIn, dir / "NotoSans-Regular.ttf");
  {
    ScopedEnv env(FontTextEngine::kFontDirVariable, dir.Path().c_str());
    const FontTextEngine::FontFiles files = FontTextEngine::DefaultFiles();
    EXPECT_EQ(files.regular, dir / "NotoSans-Regular.ttf");
    // The folder lacks this file, so the lookup falls back to the system path for it alone: the
    // choice is made per file, not per folder.
    EXPECT_EQ(files.bold, "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf");
    EXPECT_EQ(files.cjkRegular, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    FontTextEngine::FontFiles onlyBase;
    onlyBase.regular = files.regular;
    FontTextEngine engine(onlyBase);
    ASSERT_TRUE(engine.Available());
    const TextLayout layout = engine.Layout(Request("Park 公園", "English", 30.f));
    EXPECT_EQ(layout.missing, 2);  // no CJK font in this chain
  }
  FontTextEngine::FontFiles none;
  none.regular = dir / "absent.ttf";
  FontTextEngine engine(none);
  EXPECT_FALSE(engine.Available());
  // An engine without its base font can still be called; it returns an empty layout.
  EXPECT_TRUE(engine.Layout(Request("Park", "English")).glyphs.empty());
}

}  // namespace
}  // namespace cretacea::test
