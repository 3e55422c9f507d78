// Labels: the markup parsed into runs, the fixed metric's line breaking, preferred width in canvas
// units, link taps, inline sprites, the language handed to the text engine and the layout cache.
#include "UiTestBase.h"

#include "platform/localization/Localization.h"
#include "platform/text/FixedMetricTextEngine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Sprites.h"

#include <optional>
#include <string>
#include <vector>

namespace cretacea::test {
namespace {

// Splits markup into runs that each have one style, and compares every property of every run. A
// tag closes the run before it, so "a<color=#FF0000>b</color>c" gives three. A sprite becomes a
// run of its own with empty text, and a tag that is not understood remains ordinary text.
TEST(UiRichTextTest, TagsSplitTheTextIntoRuns) {
  // The defaults describe plain white text, so a case names only what its tags change; -1 means no
  // sprite or no link.
  struct Run {
    std::string text;
    int sprite = -1;
    int link = -1;
    bool bold = false;
    Rgba8 color{255, 255, 255, 255};
  };
  struct Case {
    const char* markup;
    std::vector<Run> runs;
  };
  const Rgba8 red{255, 0, 0, 255};
  // Colours nest: closing the inner red returns to green, not to white. Eight hex digits carry
  // alpha in the last two, so 80 becomes 128.
  const Case cases[] = {
      {"plain", {{"plain"}}},
      {"<sprite=0>1,250", {{"", 0}, {"1,250"}}},
      {"<sprite index=1> 12", {{"", 1}, {" 12"}}},
      {"a<color=#FF0000>b</color>c", {{"a"}, {"b", -1, -1, false, red}, {"c"}}},
      {"<color=#FF000080>x", {{"x", -1, -1, false, Rgba8{255, 0, 0, 128}}}},
      {"<b>Bold</b> text", {{"Bold", -1, -1, true}, {" text"}}},
      {"see <link=shop>the shop</link>!", {{"see "}, {"the shop", -1, 0}, {"!"}}},
      {"<color=#00FF00><color=#FF0000>r</color>g</color>",
       {{"r", -1, -1, false, red}, {"g", -1, -1, false, Rgba8{0, 255, 0, 255}}}},
      {"1 < 2 <i>x</i> <color=red>", {{"1 < 2 <i>x</i> <color=red>"}}},  // unknown tags stay as text
      {"<sprite=x>", {{"<sprite=x>"}}},
      {"open <", {{"open <"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    RichText rt = RichText::Parse(c.markup);
    // Stops the test on a mismatch, because the loop below indexes the parsed runs by the expected
    // count.
    ASSERT_EQ(rt.runs.size(), c.runs.size()) << c.markup;
    for (size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(rt.runs[i].text, c.runs[i].text) << c.markup;
      EXPECT_EQ(rt.runs[i].sprite, c.runs[i].sprite) << c.markup;
      EXPECT_EQ(rt.runs[i].link, c.runs[i].link) << c.markup;
      EXPECT_EQ(rt.runs[i].bold, c.runs[i].bold) << c.markup;
      EXPECT_EQ(rt.runs[i].color, c.runs[i].color) << c.markup;
    }
  }
  // A run's link number is an index into this list. Quotes around the name are optional and are
  // not part of it.
  EXPECT_EQ(RichText::Parse("<link=\"a\">x</link><link=b>y</link>").links, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(RichText::Plain("<sprite=0><color=#FFFFFF>12</color>"), "12");
}

// The lines of a fixed-metric layout, rebuilt from its glyphs (characters are 10 pixels at size 20).
std::vector<std::string> Lines(const std::string& text, float width, TextAlign align = TextAlign::Left,
                               std::vector<float>* firstX = nullptr) {
  // Lays the text out as one run, then matches each glyph to its source character to see which
  // line it landed on.
  FixedMetricTextEngine engine;
  TextLayoutRequest req;
  req.runs.push_back(TextRunIn{text});
  req.fontSize = 20.f;
  req.maxWidth = width;
  req.align = align;
  TextLayout l = engine.Layout(req);
  std::vector<std::string> lines(l.lineWidths.size());
  // Glyphs come in order; spaces have none, so line text is rebuilt from the source.
  std::vector<uint32_t> cps;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The first byte of a UTF-8 character gives its length, so multi-byte characters are kept
    // whole.
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Packs the byte offset into the low 24 bits and the length into the top 8. A three-byte
    // character at offset 2 is stored as 2 | 3 << 24.
    cps.push_back(static_cast<uint32_t>(i) | (static_cast<uint32_t>(n) << 24));
    i += n;
  }
  // Walks the characters in step with the glyphs. Spaces and newlines are skipped first, or the
  // glyph after a space would be paired with the space.
  size_t k = 0;
  for (const PlacedGlyph& g : l.glyphs) {
    while (k < cps.size() && (text[cps[k] & 0xFFFFFF] == ' ' || text[cps[k] & 0xFFFFFF] == '\n')) ++k;
    const auto line = static_cast<size_t>(g.min.y / l.lineHeight);
    // An empty string means this is the line's first glyph, so the check has to come before the
    // text is appended.
    if (firstX && lines[line].empty()) firstX->push_back(g.min.x - 1.f);  // 1 pixel inset
    lines[line] += text.substr(cps[k] & 0xFFFFFF, cps[k] >> 24);
    ++k;
  }
  return lines;
}

TEST(UiFixedMetricTest, LinesBreakAtSpacesBetweenWideCharactersAndInsideLongWords) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // Spaces count towards the width although the rebuilt lines omit them: "a b" is 30 and just
  // fits, so "c" starts the next line. A word too long for any line still begins on a new one,
  // which is why "hi" stands alone before "abc". The four Chinese characters are 20 wide each and
  // break in pairs without a space.
  const Case cases[] = {
      {"hello world", 0.f, {"helloworld"}},                  // no width: one line
      {"hello world", 60.f, {"hello", "world"}},            // the space is dropped at the break
      {"hello world", 110.f, {"helloworld"}},               // fits exactly (11 characters)
      {"a b c d", 30.f, {"ab", "cd"}},
      {"abcdefg", 30.f, {"abc", "def", "g"}},               // a word longer than the width
      {"hi abcdefg", 30.f, {"hi", "abc", "def", "g"}},
      {"one\ntwo", 0.f, {"one", "two"}},
      {"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b", 40.f, {"\xe4\xb8\x80\xe4\xba\x8c", "\xe4\xb8\x89\xe5\x9b\x9b"}},
      {"ab\xe3\x81\x82\xe3\x81\x84", 40.f, {"ab\xe3\x81\x82", "\xe3\x81\x84"}},  // kana 20 wide, latin 10
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

TEST(UiFixedMetricTest, SizesAndAlignment) {
  FixedMetricTextEngine engine;
  TextLayoutRequest req;
  req.runs = {TextRunIn{"ab"}, TextRunIn{"", {}, 0}, TextRunIn{"\xed\x95\x9c"}};  // 2 latin, a sprite, a hangul
  req.fontSize = 20.f;
  TextLayout l = engine.Layout(req);
  EXPECT_FLOAT_EQ(l.width, 10 + 10 + 20 + 20);
  // The line height is 1.2 times the font size: 20 * 1.2 = 24.
  EXPECT_FLOAT_EQ(l.lineHeight, 24.f);
  EXPECT_FLOAT_EQ(l.height, 24.f);
  EXPECT_EQ(l.missing, 0);
  ASSERT_EQ(l.glyphs.size(), 4u);
  EXPECT_EQ(l.glyphs[2].sprite, 0);
  // The sprite's box fills its whole advance, 20 to 40, without the inset that letters have.
  EXPECT_EQ(l.glyphs[2].min.x, 20.f);
  EXPECT_EQ(l.glyphs[2].max.x, 40.f);

  std::vector<float> x;
  // "ab cdef" is 70 wide and breaks in two. The lines are 20 and 40 wide, so centring in 60 starts
  // them at 20 and 10, and right alignment at 40 and 20.
  Lines("ab cdef", 60.f, TextAlign::Center, &x);
  EXPECT_EQ(x, (std::vector<float>{20.f, 10.f}));
  // Lines appends to the vector, so the earlier results must be cleared.
  x.clear();
  Lines("ab cdef", 60.f, TextAlign::Right, &x);
  EXPECT_EQ(x, (std::vector<float>{40.f, 20.f}));
}

// Counts layouts and remembers the last request.
class CountingEngine : public TextEngine {
 public:
  // Passes the request on to the fixed engine so that labels get a real layout, while the counter
  // shows whether a label used its cache.
  TextLayout Layout(const TextLayoutRequest& r) override {
    ++layouts;
    last = r;
    TextLayout l = fixed.Layout(r);
    // Replaces the engine's own count, so a test can imitate a font that lacks glyphs.
    l.missing = missing;
    return l;
  }
  FixedMetricTextEngine fixed;
  TextLayoutRequest last;
  int layouts = 0;
  int missing = 0;
};

// Puts one 400 x 100 label at the centre of the screen. At font size 40 the fixed metric gives 20
// units to a narrow character and 40 to a wide one or a sprite, which the expected widths build
// on.
class UiLabelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    label = Widget<Label>("TotalMoneyTxt", nullptr, {0, 0}, {400, 100});
    label->fontSize = 40.f;
  }
  void TearDown() override {
    // Test engines are locals that are gone by now, so the current engine is put back before the
    // base class tears the scene down.
    TextEngine::SetCurrent(nullptr);
    UiTest::TearDown();
  }
  Label* label = nullptr;
};

TEST_F(UiLabelTest, PreferredWidthIsInCanvasUnitsOnAnyScreen) {
  label->SetText("<sprite=0>1,250");  // a 40-unit sprite box and 5 characters of 20
  EXPECT_FLOAT_EQ(label->preferredWidth(), 140.f);
  // Half the size in both directions, so the canvas scale is 0.5: the font is shown at 20 pixels,
  // but the 70 pixels of text still report 70 / 0.5 = 140 units.
  Screen::SetSize(540, 960);
  host.Step();
  EXPECT_FLOAT_EQ(label->shownFontPixels(), 20.f);
  EXPECT_FLOAT_EQ(label->preferredWidth(), 140.f);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 48.f);
}

TEST_F(UiLabelTest, WrapsToTheRectangleAndAlignsInIt) {
  label->SetText("park manager");  // 12 characters of 20 units: wraps in 200
  label->rectTransform()->SetSizeDelta({200, 100});
  label->align = TextAlign::Left;
  label->verticalAlign = VerticalAlign::Top;
  UiDrawList list = DrawList();
  // The whole text needs 240 and the rectangle gives 200, so it breaks into "park" (4 * 20) and
  // "manager" (7 * 20).
  EXPECT_EQ(label->layout().lineWidths, (std::vector<float>{80.f, 140.f}));
  ASSERT_FALSE(list.vertices.empty());
  // The first glyph sits at the rectangle's top-left corner (list pixels: x 440, y 910), 2 pixels in.
  EXPECT_FLOAT_EQ(list.vertices[0].pos.x, 442.f);
  EXPECT_FLOAT_EQ(list.vertices[0].pos.y, 914.f);
  label->wrap = false;
  // Asking for the layout picks up the changed field at once, without a frame in between.
  EXPECT_EQ(label->layout().lineWidths.size(), 1u);
}

TEST_F(UiLabelTest, LinksAreFoundUnderThePointer) {
  label->align = TextAlign::Left;
  label->verticalAlign = VerticalAlign::Top;
  label->rectTransform()->SetSizeDelta({400, 100});  // screen (340, 910)-(740, 1010)
  label->SetText("read <link=terms>terms</link>");
  host.Step();
  // Characters are 20 pixels: "read " covers 340..440, "terms" 440..540, on the line 1010..962.
  EXPECT_EQ(label->LinkAt({450, 1000}), "terms");
  EXPECT_EQ(label->LinkAt({420, 1000}), "");
  // The point is still inside the rectangle, which reaches down to 910, but the only line ends at
  // 962: the text decides, not the rectangle.
  EXPECT_EQ(label->LinkAt({450, 940}), "");  // below the line
}

TEST_F(UiLabelTest, InlineSpritesAndTaggedColoursAreDrawn) {
  const Sprite& coin = Sprites::Add("icon_money", 4, 4, std::vector<uint8_t>(64, 255));
  Sprites::SetInlineSprite(0, "icon_money");
  label->color = Vec4(0.f, 0.f, 1.f, 1.f);
  label->SetText("<sprite=0>a<color=#FF0000>b</color>");
  UiDrawList list = DrawList();
  // The sprite needs its own texture. The two letters share the white one and fit in one command
  // despite their colours, because colour is stored per vertex.
  ASSERT_EQ(list.commands.size(), 2u);
  EXPECT_EQ(list.commands[0].texture, coin.texture);
  EXPECT_EQ(list.commands[1].texture, kWhiteTexture);
  ASSERT_EQ(list.vertices.size(), 12u);
  EXPECT_EQ(list.vertices[0].color, (Rgba8{255, 255, 255, 255}));  // sprites keep their own colours
  EXPECT_EQ(list.vertices[4].color, (Rgba8{0, 0, 255, 255}));      // the label's colour
  EXPECT_EQ(list.vertices[8].color, (Rgba8{255, 0, 0, 255}));      // the tag's colour
}

TEST_F(UiLabelTest, LaysOutInTheCurrentLanguageOnlyWhenSomethingChanged) {
  CountingEngine engine;
  TextEngine::SetCurrent(&engine);
  Localization::SetTable(LocalizationTable::LoadText("Key,English,Japanese\nhi,Hi,Yo\n"));
  label->SetText("1,250");
  host.Step(3);
  DrawList();
  DrawList();
  // Three frames and two draws share a single layout.
  EXPECT_EQ(engine.layouts, 1);
  EXPECT_EQ(engine.last.language, "English");
  EXPECT_FLOAT_EQ(engine.last.fontSize, 40.f);
  EXPECT_FLOAT_EQ(engine.last.maxWidth, 400.f);
  label->color = Vec4(1.f, 0.f, 0.f, 1.f);  // colour is applied when drawing
  DrawList();
  EXPECT_EQ(engine.layouts, 1);
  label->SetText("1,300");
  DrawList();
  EXPECT_EQ(engine.layouts, 2);
  // The text is the same, so the language has to be among the things the cache compares.
  Localization::SetLanguage("Japanese");
  DrawList();
  EXPECT_EQ(engine.layouts, 3);
  EXPECT_EQ(engine.last.language, "Japanese");
  engine.missing = 2;
  // New text forces the fresh layout that picks up the changed count; missingGlyphs does that
  // itself, without a draw.
  label->SetText("\xe2\x98\x83");
  EXPECT_EQ(label->missingGlyphs(), 2);
}

TEST_F(UiLabelTest, ANewEngineLaysOutAgainEvenAtTheOldOnesAddress) {
  label->SetText("1,250");
  // The optional keeps its value in place, so the second engine gets the first one's address and
  // comparing pointers would not reveal the change.
  std::optional<CountingEngine> engine;
  engine.emplace();
  TextEngine::SetCurrent(&*engine);
  DrawList();
  EXPECT_EQ(engine->layouts, 1);
  // The font engine is closed and another opened in the same storage (the window reopening its fonts).
  engine.reset();
  // The new engine counts from 0, so the 1 expected below can only come from a layout it did
  // itself. No draw may happen before it is made current.
  engine.emplace();
  TextEngine::SetCurrent(&*engine);
  DrawList();
  DrawList();
  EXPECT_EQ(engine->layouts, 1) << "laid out once through the new engine, then cached";
  TextEngine::SetCurrent(nullptr);
  EXPECT_GT(label->preferredWidth(), 0.f) << "back on the fixed engine";
}

TEST_F(UiLabelTest, AutoSizeShrinksTheFontToFit) {
  label->autoSize = true;
  // With wrapping off, a smaller font is the one way left to fit the width.
  label->wrap = false;
  label->SetText("a rather long line of text");  // 26 characters of 20 = 520 units in 400
  DrawList();
  // The width grows with the font size, so the largest size that fits is 40 * 400 / 520, about
  // 30.8; the small addition allows for rounding.
  EXPECT_LT(label->shownFontPixels(), 40.f * 400.f / 520.f + 1e-3f);
  EXPECT_GE(label->shownFontPixels(), 20.f);
  EXPECT_LE(label->layout().width, 400.f);
}

}  // namespace
}  // namespace cretacea::test
