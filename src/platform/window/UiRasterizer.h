// The interface drawn in software over the park: the draw list's triangles filled into a pixel buffer,
// each texel (bilinear) times the vertex colour, laid over the pixel by its alpha, inside the command's
// clip rectangle. The screenshot draws its interface this way; the window draws the same list on SDL.
//
// Filling: corners are snapped to 1/256 pixel and every coverage test is done in whole numbers, so a
// pixel belongs to a triangle when its centre lies inside it; a centre exactly on an edge belongs to the
// triangle on the edge's top or left side only. Triangles that share an edge (the two halves of a quad)
// therefore leave no seam and never draw a pixel twice, which matters for translucent panels.
//
// Sampling: bilinear between the four nearest texels with colours weighted by their alpha (no dark
// fringe where an opaque texel meets a transparent one), clamped at the texture's edges. A glyph drawn
// at its own size on whole pixels samples texel centres exactly and stays sharp; scaled sprites and
// glyphs on fractional positions come out smooth instead of jagged.
#pragma once

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/PixelBuffer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace cretacea {

class WorkerPool;

class UiRasterizer {
 public:
  static constexpr int kSubpixelBits = 8;
  // Corners farther out than this many pixels are pulled in (the fill stays exact in 64-bit numbers).
  static constexpr float kMaxCoordinate = 1 << 20;

  struct Stats {
    int commands = 0;   // commands drawn
    int triangles = 0;  // triangles drawn: covering a pixel centre and not wholly transparent
    int skipped = 0;    // commands left out: unknown texture or indices past the lists
  };

  // Draws the list over what the buffer holds. The rows are split in bands filled on the worker pool,
  // each band in the list's order, so the pixels are the same for any number of bands.
  Stats Draw(const UiDrawList& list, PixelBuffer& out);

  // The pool the fill runs on (nullptr: the shared one) and the number of bands (0: as the park's).
  void SetWorkers(WorkerPool* pool) { pool_ = pool; }
  void SetBands(int bands) { bands_ = bands; }

  // Bilinear sample at texture coordinates (u, v), 0..1 across the texture; straight alpha.
  static Rgba8 Sample(const UiTexture& texture, float u, float v);

 private:
  struct Target {
    uint8_t* pixels = nullptr;
    int width = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels that may be drawn: [x0, x1] by [y0, y1]
  };
  struct Job {
    const UiVertex *a, *b, *c;
    const UiTexture* texture;  // nullptr: plain colour
    Target target;
    int rowLow, rowHigh;  // rows the triangle may touch
  };
  bool Known(const UiDrawList& list, const UiDrawCmd& cmd, const UiTexture*& texture);
  // Fills the triangle's pixels on the rows [bandTop, bandBottom]; true when it covered any.
  static bool FillTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiTexture* texture,
                           const Target& target, int bandTop, int bandBottom);

  std::vector<TextureId> warnedTextures_;
  bool warnedIndices_ = false;
  std::vector<Job> jobs_;
  std::unique_ptr<std::atomic<bool>[]> drew_;
  WorkerPool* pool_ = nullptr;
  int bands_ = 0;
};

}  // namespace cretacea
