// A small built-in pixel font (printable ASCII, 5 by 8 pixels per glyph) for text drawn into a pixel
// buffer: the same pixels on every machine, so screenshots and tests need no font file.
#pragma once

#include "platform/window/PixelBuffer.h"

#include <string_view>

namespace cretacea {

class BitmapFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 8;  // 7 rows above the baseline, 1 below for descenders
  static constexpr int kAdvance = 6;      // a glyph and one column of space
  static constexpr int kLineHeight = 10;

  // Whether the glyph of `c` sets the pixel at column `col`, row `row` (from the top). Characters
  // outside printable ASCII show as a hollow box.
  static bool Pixel(char c, int col, int row);
  // Width in pixels of the text at this scale; a UTF-8 sequence counts as one character.
  static int TextWidth(std::string_view text, int scale);
  // Draws the text with the top-left corner of its first glyph at (x, row) of the buffer.
  static void Draw(PixelBuffer& out, int x, int row, std::string_view text, Rgba8 color, int scale);
};

}  // namespace cretacea
