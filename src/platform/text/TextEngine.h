// Text layout for the interface: rich-text runs (text in a colour, or an inline sprite box) are shaped,
// broken into lines that fit a width and placed, glyph by glyph, as quads on atlas textures.
//
// Two engines serve it: the font engine (real fonts, for the window and screenshots) and the fixed
// metric engine (every glyph a box of known size, for headless logic tests). The current engine is a
// process-wide service; with none set, the fixed metric one answers.
#pragma once

#include "platform/math/Math.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cretacea {

enum class TextAlign { Left, Center, Right };

struct TextRunIn {
  std::string text;   // UTF-8; "\n" breaks the line
  Rgba8 color{255, 255, 255, 255};
  int sprite = -1;    // >= 0: an inline sprite box (text ignored) of the font size, square
  int link = -1;      // >= 0: the run belongs to this link
  bool bold = false;  // this run in bold ("<b>"); the request's `bold` makes every run bold
};

struct TextLayoutRequest {
  std::vector<TextRunIn> runs;
  float fontSize = 36.f;       // pixels per em
  std::string language = "English";  // a language of the text table: picks the font chain and line breaks
  float maxWidth = 0.f;        // > 0 with wrap: lines break to fit; alignment is within this width
  bool wrap = true;
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1.f;     // multiplies the line height
  bool bold = false;
};

struct PlacedGlyph {
  Vec2 min{0.f}, max{0.f};      // pixels from the layout's top-left corner, y down
  Vec2 uvMin{0.f}, uvMax{0.f};  // on `texture`
  TextureId texture = kWhiteTexture;
  Rgba8 color{255, 255, 255, 255};
  bool colorGlyph = false;  // a colour glyph (emoji): drawn with its own colours, only alpha applies
  int run = 0;              // index into the request's runs
  int sprite = -1;          // an inline sprite box: the label draws the sprite there (no texture here)
  bool missing = false;     // no font of the chain has this character (drawn as the missing-glyph box)
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;
  float width = 0.f;   // widest line (the preferred width when not wrapped)
  float height = 0.f;  // all lines
  float lineHeight = 0.f;
  int missing = 0;     // characters no font had
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  virtual TextLayout Layout(const TextLayoutRequest& request) = 0;

  // The engine in use (the fixed metric engine when none was set); SetCurrent(nullptr) goes back to it.
  static TextEngine& Current();
  static void SetCurrent(TextEngine* engine);
  // Changes at every SetCurrent: layouts cached against it are stale once it moved on (cheaper to
  // compare on every frame than to look the engine up, and not fooled by a new engine at a freed one's
  // address).
  static uint64_t generation();
};

}  // namespace cretacea
