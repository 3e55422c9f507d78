// A rich-text label: "<sprite=N>" inline icons (N maps to a sprite name, Sprites::InlineSprite),
// "<color=#RRGGBB>" ... "</color>", "<link=ID>" ... "</link>", "<b>" ... "</b>"; wrapped to its rectangle's
// width and aligned in it. It lays out through the current text engine in the language of the text table.
#pragma once

#include "platform/text/TextEngine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

#include <cstdint>
#include <string>

namespace cretacea {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  explicit Label(std::string text) : Label() { text_ = std::move(text); }

  float fontSize = 36.f;  // canvas units
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool bold = false;
  // Shrinks the font (down to half) until the text fits the rectangle.
  bool autoSize = false;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  // Width in canvas units of the text on one line (unwrapped), as the layout would make it.
  float preferredWidth() const;
  float preferredHeight() const;
  // The link id under a screen point, or "" (for `<link>` taps).
  std::string LinkAt(Vec2 screenPoint) const;
  // Characters of the text that no font could draw at the last layout.
  int missingGlyphs() const;

  // The font size in pixels the last layout used (autoSize may have shrunk it).
  float shownFontPixels() const;
  // The layout as it would be drawn now (laid out again only when something it depends on changed).
  const TextLayout& layout() const;

  void Draw(UiDrawList& out, float groupAlpha) const override;

 private:
  struct Key {
    std::string text;
    std::string language;
    float fontPixels = 0.f, width = 0.f, height = 0.f;
    TextAlign align = TextAlign::Center;
    bool wrap = true, bold = false, autoSize = false;
    uint64_t engine = 0;  // TextEngine::generation()
    uint64_t textures = 0;
    bool operator==(const Key&) const = default;
  };
  struct Cache {
    bool valid = false;
    Key key;
    RichText rich;
    TextLayout layout;
    float fontPixels = 0.f;
  };
  float PixelsPerUnit() const;
  // The cache for the rectangle (wrapped) or for one line, laid out again when something it depends on
  // changed.
  const Cache& Ensure(bool wrapped) const;
  void Refresh(Cache& cache, Key key) const;

  std::string text_;
  mutable Cache wrapped_;    // in the rectangle
  mutable Cache preferred_;  // one line, unwrapped
};

}  // namespace cretacea
