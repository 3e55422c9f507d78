// The interface fill as it was before the banded fill (a reference copy for benchmarks and tests).
#pragma once

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <vector>

namespace cretacea::reference {

class ReferenceUiRasterizer {
 public:
  static constexpr int kSubpixelBits = 8;
  // Corners farther out than this many pixels are pulled in (the fill stays exact in 64-bit numbers).
  static constexpr float kMaxCoordinate = 1 << 20;

  struct Stats {
    int commands = 0;   // commands drawn
    int triangles = 0;  // triangles drawn: covering a pixel centre and not wholly transparent
    int skipped = 0;    // commands left out: unknown texture or indices past the lists
  };

  // Draws the list over what the buffer holds.
  Stats Draw(const UiDrawList& list, PixelBuffer& out);

  // Bilinear sample at texture coordinates (u, v), 0..1 across the texture; straight alpha.
  static Rgba8 Sample(const UiTexture& texture, float u, float v);

 private:
  struct Target;
  bool Known(const UiDrawList& list, const UiDrawCmd& cmd, const UiTexture*& texture);
  bool FillTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiTexture* texture,
                    const Target& target);

  std::vector<TextureId> warnedTextures_;
  bool warnedIndices_ = false;
};

}  // namespace cretacea::reference
