// Corner text in the pixel buffer: tag splitting, icon discs and the built-in font.
#include "platform/window/OverlayText.h"

#include "platform/window/BitmapFont.h"

#include <algorithm>
#include <charconv>

namespace cretacea {
namespace {

// Draws lines of tagged text over a backdrop, straight into a pixel buffer. Draw first splits
// every line with Runs and measures it, because the backdrop has to be blended before any text and
// needs the widest line. A second pass then places the text and icons with the same widths and
// gaps, so measuring and drawing must change together.
constexpr Rgba8 kSpritePalette[] = {
    {255, 196, 40, 255},   // money coin
    {186, 104, 255, 255},  // gold gem
    {90, 200, 110, 255},  {80, 160, 255, 255}, {255, 140, 60, 255},
};
constexpr int kMarginPx = 4;  // at scale 1

void Disc(PixelBuffer& out, int left, int top, int diameter, Rgba8 color) {
  const double r = diameter / 2.0;
  const Rgba8 rim{static_cast<uint8_t>(color.r * 3 / 4), static_cast<uint8_t>(color.g * 3 / 4),
                  static_cast<uint8_t>(color.b * 3 / 4), color.a};
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x) {
      // Distances are taken from pixel centres, which keeps the disc symmetric for odd and even
      // diameters. At diameter 7 the radius is 3.5, the corner pixel (d2 = 18 against 12.25) is
      // left out, and the rim starts 2.45 from the centre.
      const double dx = x + 0.5 - r, dy = y + 0.5 - r;
      const double d2 = dx * dx + dy * dy;
      if (d2 > r * r) continue;
      out.Blend(left + x, top + y, d2 > (r * 0.7) * (r * 0.7) ? rim : color);
    }
}

}  // namespace

std::vector<TextRun> OverlayText::Runs(std::string_view line) {
  std::vector<TextRun> runs;
  std::string text;
  auto flush = [&] {
    if (!text.empty()) runs.push_back(TextRun{false, 0, std::move(text)});
    // A moved-from string has no guaranteed content, so it is cleared before more text is added.
    text.clear();
  };
  size_t i = 0;
  while (i < line.size()) {
    const size_t close = line[i] == '<' ? line.find('>', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      text += line[i++];
      continue;
    }
    const std::string_view tag = line.substr(i + 1, close - i - 1);
    constexpr std::string_view kSprite = "sprite=";
    if (tag.starts_with(kSprite)) {
      int index = 0;
      const std::string_view digits = tag.substr(kSprite.size());
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // The number must fill the rest of the tag: "sprite=2" makes an icon, while "sprite=2x" or a
      // negative index is dropped like any other tag.
      if (ec == std::errc() && end == digits.data() + digits.size() && index >= 0) {
        flush();
        runs.push_back(TextRun{true, index, {}});
      }
    }
    // A dropped tag does not flush, so the text on both sides of it joins into one run.
    i = close + 1;
  }
  flush();
  return runs;
}

void OverlayText::DrawIcon(PixelBuffer& out, int left, int row, int diameter, int sprite) {
  Disc(out, left, row, diameter, SpriteColor(sprite));
}

Rgba8 OverlayText::SpriteColor(int sprite) {
  constexpr int n = static_cast<int>(std::size(kSpritePalette));
  // An index outside the palette takes its last colour.
  return kSpritePalette[sprite >= 0 && sprite < n ? sprite : n - 1];
}

// Whole-number division: a height of 1080 gives 2, and anything under 800 gives 1.
int OverlayText::Scale(int screenHeight) { return std::max(1, screenHeight / 400); }

void OverlayText::Draw(PixelBuffer& out, const std::vector<std::string>& lines) {
  if (lines.empty() || out.empty()) return;
  const int scale = Scale(out.height());
  const int margin = kMarginPx * scale;
  const int lineHeight = BitmapFont::kLineHeight * scale;
  // Leaves out the descender row, so an icon stands on the text's baseline.
  const int iconSize = (BitmapFont::kGlyphHeight - 1) * scale;
  const int gap = BitmapFont::kAdvance * scale - BitmapFont::kGlyphWidth * scale;

  std::vector<std::vector<TextRun>> parsed;
  int widest = 0;
  for (const std::string& line : lines) {
    parsed.push_back(Runs(line));
    int w = 0;
    for (const TextRun& r : parsed.back()) w += (r.isSprite ? iconSize : BitmapFont::TextWidth(r.text, scale)) + gap;
    widest = std::max(widest, w);
  }
  const int boxW = widest + 2 * margin;
  // The last line needs no spacing below it. Three lines at scale 2 give 60 + 16 - 4 = 72 pixels.
  const int boxH =
      static_cast<int>(lines.size()) * lineHeight + 2 * margin - (lineHeight - BitmapFont::kGlyphHeight * scale);
  for (int y = 0; y < boxH; ++y)
    for (int x = 0; x < boxW; ++x) out.Blend(margin + x, margin + y, kBackdropColor);

  // One margin lies outside the backdrop and one inside it.
  int top = 2 * margin;
  for (const auto& runs : parsed) {
    int x = 2 * margin;
    for (const TextRun& r : runs) {
      if (r.isSprite) {
        DrawIcon(out, x, top, iconSize, r.sprite);
        x += iconSize + gap;
      } else {
        BitmapFont::Draw(out, x, top, r.text, kTextColor, scale);
        x += BitmapFont::TextWidth(r.text, scale) + gap;
      }
    }
    top += lineHeight;
  }
}

}  // namespace cretacea
