// The in-memory screen image.
#include "platform/window/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cretacea {

namespace {

// Clears fill the image with whole packed words, while single-pixel reads and writes address the
// same storage as bytes. The two agree because the colour's bytes are copied into the word in
// memory order, whatever the machine's endianness.
uint32_t Packed(Rgba8 c) {
  uint32_t word;
  std::memcpy(&word, &c, sizeof word);
  return word;
}

}  // namespace

void PixelBuffer::Resize(int width, int height, Rgba8 fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // May reallocate, so pointers taken from data() earlier must not be kept.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Packed(fill));
}

void PixelBuffer::Fill(Rgba8 c) { std::fill(pixels_.begin(), pixels_.end(), Packed(c)); }

void PixelBuffer::FillRows(int firstRow, int endRow, Rgba8 c) {
  firstRow = std::clamp(firstRow, 0, height_);
  // The lower bound is firstRow, so a reversed range becomes empty: 7 to 3 turns into [7, 7).
  endRow = std::clamp(endRow, firstRow, height_);
  const auto w = static_cast<size_t>(width_);
  std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(firstRow) * w),
            pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(endRow) * w), Packed(c));
}

Rgba8 PixelBuffer::At(int x, int row) const {
  if (!Inside(x, row)) return {0, 0, 0, 0};
  const uint8_t* p = data() + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void PixelBuffer::Set(int x, int row, Rgba8 c) {
  if (!Inside(x, row)) return;
  uint8_t* p = data() + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void PixelBuffer::Blend(int x, int row, Rgba8 c) {
  if (!Inside(x, row)) return;
  BlendOver(data() + (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4, c);
}

Rgba8 PixelBuffer::AtScreen(float x, float y) const {
  // Floor sends -0.5 to column -1, outside the image; a bare cast would give column 0.
  const int col = static_cast<int>(std::floor(x));
  const int fromBottom = static_cast<int>(std::floor(y));
  // At height 10, y = 0.5 reads row 9 and y = 10 gives row -1, which At rejects.
  return At(col, height_ - 1 - fromBottom);
}

}  // namespace cretacea
