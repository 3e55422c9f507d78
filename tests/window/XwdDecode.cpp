// X window dumps to pixel buffers: header fields, colour-map skip, pixel unpacking by the channel masks.
#include "window/XwdDecode.h"

#include <bit>

namespace cretacea::testing {
namespace {

// Every header field is a 4-byte word, so a dump needs at least 100 bytes; the header size it
// declares may be larger, because the window name follows these words.
constexpr size_t kHeaderFields = 25;
constexpr size_t kHeaderBytes = kHeaderFields * 4;
constexpr size_t kColorBytes = 12;  // one colour-map entry
constexpr uint32_t kVersion = 7;
constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kTrueColor = 4, kDirectColor = 5;

// Each enumerator is the index of its word in the file, so the order is fixed: VisualClass is 13
// and sits at bytes 52 to 55.
enum Field : size_t {
  HeaderSize, FileVersion, PixmapFormat, PixmapDepth, PixmapWidth, PixmapHeight, XOffset, ByteOrder,
  BitmapUnit, BitmapBitOrder, BitmapPad, BitsPerPixel, BytesPerLine, VisualClass, RedMask, GreenMask,
  BlueMask, BitsPerRgb, ColormapEntries, NColors,
};

uint32_t Big32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The channel under `mask` scaled to 0..255.
uint8_t Channel(uint32_t value, uint32_t mask) {
  // An absent channel reads as 0; going on would divide by a zero maximum.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const uint32_t v = (value & mask) >> shift;
  // Shifting a 32-bit one by 32 is undefined, so a full mask gets its maximum directly.
  const uint32_t max = bits >= 32 ? 0xffffffffu : (1u << bits) - 1;
  // Adding half the maximum rounds to nearest: 16 in a 5-bit channel gives (4080 + 15) / 31 = 132.
  return static_cast<uint8_t>((static_cast<uint64_t>(v) * 255 + max / 2) / max);
}

std::optional<PixelBuffer> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

std::optional<PixelBuffer> DecodeXwd(const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.size() < kHeaderBytes) return Fail(error, "shorter than the header");
  uint32_t h[kHeaderFields];
  for (size_t i = 0; i < kHeaderFields; ++i) h[i] = Big32(&bytes[i * 4]);
  if (h[FileVersion] != kVersion) return Fail(error, "file version " + std::to_string(h[FileVersion]));
  if (h[PixmapFormat] != kZPixmap) return Fail(error, "not a ZPixmap");
  if (h[VisualClass] != kTrueColor && h[VisualClass] != kDirectColor) return Fail(error, "not a true-colour visual");
  const uint32_t bpp = h[BitsPerPixel];
  if (bpp != 24 && bpp != 32) return Fail(error, std::to_string(bpp) + " bits per pixel");
  const uint32_t width = h[PixmapWidth], height = h[PixmapHeight], line = h[BytesPerLine];
  // The upper limit also keeps the later casts to int in range.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return Fail(error, "bad size");
  if (h[HeaderSize] < kHeaderBytes) return Fail(error, "header size below 100");
  if (static_cast<uint64_t>(line) < static_cast<uint64_t>(width) * (bpp / 8)) return Fail(error, "rows too short");
  // Summed in 64 bits so that huge header fields cannot wrap round and pass the length check
  // below. A 107-byte header with 2 colours puts the first pixel at 131.
  const uint64_t start = uint64_t{h[HeaderSize]} + uint64_t{h[NColors]} * kColorBytes;
  if (start + uint64_t{line} * height > bytes.size()) return Fail(error, "pixels cut short");

  const bool msbFirst = h[ByteOrder] != 0;
  const size_t step = bpp / 8;
  PixelBuffer out(static_cast<int>(width), static_cast<int>(height));
  for (uint32_t row = 0; row < height; ++row) {
    // Rows start a full line apart, since padding may follow the last pixel.
    const uint8_t* p = &bytes[start + uint64_t{row} * line];
    for (uint32_t x = 0; x < width; ++x, p += step) {
      // The bytes 56 34 12 with the least significant first, or 12 34 56 with the most significant
      // first, both give 0x123456.
      uint32_t value = 0;
      for (size_t k = 0; k < step; ++k)
        value |= uint32_t{p[k]} << (msbFirst ? 8 * (step - 1 - k) : 8 * k);
      out.Set(static_cast<int>(x), static_cast<int>(row),
              Rgba8{Channel(value, h[RedMask]), Channel(value, h[GreenMask]), Channel(value, h[BlueMask]), 255});
    }
  }
  return out;
}

}  // namespace cretacea::testing
