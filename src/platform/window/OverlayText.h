// Lines of text shown in the top-left corner over the park (the money figure until the HUD draws its
// own): a source the host asks every frame, the split of a line into text and sprite icons
// ("<sprite=N>"), and their drawing into a pixel buffer with the built-in font.
#pragma once

#include "platform/window/PixelBuffer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

// Asked once per drawn frame; each string is one line.
using OverlayTextSource = std::function<std::vector<std::string>()>;

struct TextRun {
  bool isSprite = false;
  int sprite = 0;    // the icon's index, for a sprite
  std::string text;  // for text
  bool operator==(const TextRun&) const = default;
};

class OverlayText {
 public:
  static constexpr Rgba8 kTextColor{255, 255, 255, 255};
  static constexpr Rgba8 kBackdropColor{0, 0, 0, 140};

  // Text and "<sprite=N>" icons in order; any other tag ("<color=...>", "</color>") is left out, and a
  // '<' with no '>' after it is kept as text.
  static std::vector<TextRun> Runs(std::string_view line);
  // The colour of an icon: the money coin for 0, others from a small palette.
  static Rgba8 SpriteColor(int sprite);
  // A round icon of this diameter with its top-left corner at (left, row).
  static void DrawIcon(PixelBuffer& out, int left, int row, int diameter, int sprite);
  // The pixel scale of the built-in font for a screen this tall (at least 1).
  static int Scale(int screenHeight);
  // Draws the lines over a dark backdrop in the top-left corner; empty lines still take their row.
  static void Draw(PixelBuffer& out, const std::vector<std::string>& lines);
};

}  // namespace cretacea
