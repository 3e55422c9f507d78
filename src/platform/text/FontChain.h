// The fonts one language draws with, in order of preference: each character takes the first font that
// has it, so a Thai font's missing digits or a Latin font's missing ideographs come from the next one.
#pragma once

#include "platform/text/FontFace.h"

#include <vector>

namespace cretacea {

class FontChain {
 public:
  FontChain() = default;
  explicit FontChain(std::vector<FontFace*> faces) : faces_(std::move(faces)) {}

  bool empty() const { return faces_.empty(); }
  int size() const { return static_cast<int>(faces_.size()); }
  FontFace& at(int i) const { return *faces_[static_cast<size_t>(i)]; }
  // The first font: its line metrics set the line height, and its missing-glyph box stands in for
  // characters no font has.
  FontFace& primary() const { return *faces_.front(); }

  // The index of the font that draws `codepoint`, -1 when none has it. `previous` is the font of the
  // character before (-1 at the start): marks, joiners and variation selectors stay with it so a
  // cluster is shaped by one font.
  int Pick(char32_t codepoint, int previous) const;

  // Characters that belong to the character before them rather than standing alone.
  static bool Attaches(char32_t codepoint);
  static bool IsIgnorable(char32_t codepoint);

 private:
  std::vector<FontFace*> faces_;
};

}  // namespace cretacea
