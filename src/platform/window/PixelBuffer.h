// An RGBA image of the screen in memory: what the software renderer draws into, what the window host
// uploads and what a screenshot stores. Rows run top to bottom as in image files; the screen's own
// positions (origin bottom-left, y up) are read through AtScreen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cretacea {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba8&) const = default;
};

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, Rgba8 fill = {}) { Resize(width, height, fill); }

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Sizes below 0 count as 0; the contents become `fill`.
  void Resize(int width, int height, Rgba8 fill = {});
  // Word-wise: one 32-bit store per pixel.
  void Fill(Rgba8 color);
  // The rows [firstRow, endRow) (from the top, clamped to the image) become `color`.
  void FillRows(int firstRow, int endRow, Rgba8 color);

  // Pixel at column x, row `row` counted from the top. Out of range reads give a transparent black.
  Rgba8 At(int x, int row) const;
  void Set(int x, int row, Rgba8 color);
  // Lays `color` over the pixel by its alpha; an opaque pixel stays opaque.
  void Blend(int x, int row, Rgba8 color);
  // "Over" with straight alpha on one pixel's four bytes: on an opaque pixel this is the plain mix and
  // the pixel stays opaque. The interface rasterizer calls it in its inner loop, hence inline.
  static void BlendOver(uint8_t* p, Rgba8 c) {
    if (c.a == 0) return;
    if (c.a == 255 || p[3] == 0) {
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
      return;
    }
    const int sa = c.a;
    if (p[3] == 255) {
      const int da = 255 - sa;
      p[0] = static_cast<uint8_t>((c.r * sa + p[0] * da + 127) / 255);
      p[1] = static_cast<uint8_t>((c.g * sa + p[1] * da + 127) / 255);
      p[2] = static_cast<uint8_t>((c.b * sa + p[2] * da + 127) / 255);
      return;
    }
    const int da = p[3] * (255 - sa) / 255;
    const int outA = sa + da;
    auto mix = [&](uint8_t dst, uint8_t src) { return static_cast<uint8_t>((src * sa + dst * da + outA / 2) / outA); };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<uint8_t>(outA);
  }
  // Pixel at a screen position: pixels from the left and from the bottom, as the camera gives them.
  Rgba8 AtScreen(float x, float y) const;

  // Bytes r, g, b, a per pixel, top row first.
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
  uint8_t* data() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
  size_t pitch() const { return static_cast<size_t>(width_) * 4; }

 private:
  bool Inside(int x, int row) const { return x >= 0 && row >= 0 && x < width_ && row < height_; }
  int width_ = 0;
  int height_ = 0;
  // One word per pixel (its four bytes in r, g, b, a order in memory), so a clear is a word fill.
  std::vector<uint32_t> pixels_;
};

}  // namespace cretacea
