// The window tests' reader of X screen dumps: both byte orders, 24 and 32 bits per pixel, the window
// name and colour map skipped; dumps it cannot read are refused with a reason.
#include "window/XwdDecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cretacea::testing {
namespace {

// A dump of one row of pixels given as 0xRRGGBB values.
std::vector<uint8_t> Dump(const std::vector<uint32_t>& pixels, uint32_t bitsPerPixel, bool msbFirst,
                          uint32_t colors = 2, const std::string& name = "xwdump") {
  const auto width = static_cast<uint32_t>(pixels.size());
  const uint32_t bytesPerPixel = bitsPerPixel / 8;
  // Rows are padded to a multiple of 4 bytes: three 24-bit pixels take 9 bytes and become 12.
  const uint32_t line = (width * bytesPerPixel + 3) / 4 * 4;
  // The declared size covers the name and its closing zero, 107 for the default name.
  const auto headerSize = static_cast<uint32_t>(100 + name.size() + 1);
  // The order must match the decoder's field indices, with the visual class at 13 and the colour
  // count at 19.
  const uint32_t fields[25] = {headerSize, 7, 2, 24, width, 1, 0, msbFirst ? 1u : 0u, 32, 0, 32, bitsPerPixel,
                               line, 4, 0xff0000, 0x00ff00, 0x0000ff, 8, 256, colors, width, 1, 0, 0, 0};
  std::vector<uint8_t> out;
  for (uint32_t f : fields)
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(f >> s));
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
  // The filler is not zero, so a decoder that failed to skip the colour map would return 0xee
  // channels and fail the comparisons.
  out.insert(out.end(), static_cast<size_t>(colors) * 12, 0xee);
  std::vector<uint8_t> row(line, 0);
  for (uint32_t x = 0; x < width; ++x)
    for (uint32_t k = 0; k < bytesPerPixel; ++k) {
      const uint32_t shift = msbFirst ? 8 * (bytesPerPixel - 1 - k) : 8 * k;
      row[x * bytesPerPixel + k] = static_cast<uint8_t>(pixels[x] >> shift);
    }
  out.insert(out.end(), row.begin(), row.end());
  return out;
}

TEST(XwdDecode, ReadsTrueColourDumpsInEitherByteOrder) {
  // The last pixel has three different channels, so a swapped byte order or mask shows up.
  const std::vector<uint32_t> pixels{0xff0000, 0x00ff00, 0x123456};
  for (uint32_t bpp : {24u, 32u})
    for (bool msb : {false, true}) {
      std::string error;
      const auto image = DecodeXwd(Dump(pixels, bpp, msb), &error);
      ASSERT_TRUE(image.has_value()) << bpp << " " << msb << ": " << error;
      ASSERT_EQ(image->width(), 3);
      ASSERT_EQ(image->height(), 1);
      EXPECT_EQ(image->At(0, 0), (Rgba8{255, 0, 0, 255}));
      EXPECT_EQ(image->At(1, 0), (Rgba8{0, 255, 0, 255}));
      EXPECT_EQ(image->At(2, 0), (Rgba8{0x12, 0x34, 0x56, 255})) << bpp << " " << msb;
    }
}

TEST(XwdDecode, RefusesWhatItCannotRead) {
  std::vector<uint8_t> cut = Dump({0xff0000, 0x00ff00}, 32, false);
  // The header still promises two 4-byte pixels, so the dump ends 2 bytes early and fails the
  // length check, not a header check.
  cut.resize(cut.size() - 2);
  std::vector<uint8_t> palette = Dump({0xff0000}, 32, false);
  // Words are big-endian, so the low byte of field 13 is at offset 55.
  palette[13 * 4 + 3] = 3;  // a pseudo-colour visual
  std::vector<uint8_t> version = Dump({0xff0000}, 32, false);
  // This is the low byte of field 1, the file version, changed from 7 to 6.
  version[7] = 6;
  // The first two are shorter than the 100-byte header, one by a single byte; the 16-bit dump is
  // well formed but has an unsupported pixel size.
  const std::vector<std::vector<uint8_t>> bad{{}, std::vector<uint8_t>(99, 0), cut, Dump({0xff0000}, 16, false),
                                              palette, version};
  // A refusal needs both an empty result and a reason.
  for (const auto& bytes : bad) {
    std::string error;
    EXPECT_FALSE(DecodeXwd(bytes, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace cretacea::testing
