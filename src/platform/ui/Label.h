// A rich-text label: "<sprite=N>" inline icons (N maps to a sprite name, Sprites::InlineSprite),
// "<color=#RRGGBB>" ... "</color>", "<link=ID>" ... "</link>", "<b>" ... "</b>"; wrapped to its rectangle's
// width and aligned in it. It lays out through the current text engine in the language of the text table.
#pragma once

#include "platform/text/TextEngine.h"
#include "platform/ui/Graphic.h"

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

  void Draw(UiDrawList& out, float groupAlpha) const override;

 private:
  std::string text_;
};

}  // namespace cretacea
