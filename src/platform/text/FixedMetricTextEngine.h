// The text engine of headless runs: every character is a box of a known size, so layouts (widths, line
// breaks, link boxes) are the same on every machine without fonts. A character advances half the font
// size, a wide one (CJK ideographs, kana, hangul, fullwidth forms) the whole font size; an inline
// sprite box is one font size square; lines are 1.2 font sizes apart. Lines break at spaces, between
// two wide characters, at "\n", and inside a word too long for the width. Glyphs are quads on the white
// texture; no character is ever missing.
#pragma once

#include "platform/text/TextEngine.h"

#include <cstdint>

namespace cretacea {

class FixedMetricTextEngine : public TextEngine {
 public:
  static constexpr float kAdvance = 0.5f;      // of the font size
  static constexpr float kWideAdvance = 1.f;   // of the font size
  static constexpr float kLineHeight = 1.2f;   // of the font size

  TextLayout Layout(const TextLayoutRequest& request) override;

  // CJK ideographs, kana, hangul and fullwidth forms.
  static bool IsWide(uint32_t codepoint);
};

}  // namespace cretacea
