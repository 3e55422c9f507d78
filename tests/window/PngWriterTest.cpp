// PNG files as a viewer reads them: checksums against published values, a pixel-exact round trip of
// images that exercise every row filter and long back-references, the chunk layout, and refusals.
#include "platform/window/PngWriter.h"

#include "platform/log/Log.h"
#include "window/PngDecode.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace cretacea {
namespace {

using testing::DecodePng;
using testing::DecodePngFile;
using testing::Inflate;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(PngChecksums, MatchThePublishedValues) {
  const auto iend = Bytes("IEND");
  EXPECT_EQ(PngWriter::Crc32(iend.data(), iend.size()), 0xAE426082u);
  const auto digits = Bytes("123456789");
  EXPECT_EQ(PngWriter::Crc32(digits.data(), digits.size()), 0xCBF43926u);
  // A CRC continued over two parts equals the CRC of the whole.
  EXPECT_EQ(PngWriter::Crc32(digits.data() + 4, 5, PngWriter::Crc32(digits.data(), 4)), 0xCBF43926u);
  const auto wiki = Bytes("Wikipedia");
  EXPECT_EQ(PngWriter::Adler32(wiki.data(), wiki.size()), 0x11E60398u);
  EXPECT_EQ(PngWriter::Adler32(nullptr, 0), 1u);
}

TEST(PngCompress, InflatesBackToTheSameBytes) {
  std::mt19937 rng(7);
  std::vector<std::vector<uint8_t>> cases = {
      {}, Bytes("a"), std::vector<uint8_t>(100000, 0),  // runs longer than the longest back-reference
  };
  std::vector<uint8_t> noise(70000);
  for (auto& b : noise) b = static_cast<uint8_t>(rng());
  cases.push_back(noise);
  std::vector<uint8_t> repeats;  // repeats 40000 bytes apart: beyond the 32 KiB window
  for (int i = 0; i < 3; ++i) repeats.insert(repeats.end(), noise.begin(), noise.begin() + 40000);
  cases.push_back(repeats);
  std::vector<uint8_t> text;
  for (int i = 0; i < 2000; ++i) {
    const std::string word = "visitor " + std::to_string(i % 37) + " rides ";
    text.insert(text.end(), word.begin(), word.end());
  }
  cases.push_back(text);
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::vector<uint8_t> z = PngWriter::Compress(cases[i]);
    std::string error;
    const auto back = Inflate(z, &error);
    ASSERT_TRUE(back.has_value()) << "case " << i << ": " << error;
    EXPECT_EQ(*back, cases[i]) << "case " << i;
  }
  EXPECT_LT(PngWriter::Compress(std::vector<uint8_t>(100000, 0)).size(), 2000u) << "runs are packed";
}

// Flat areas, gradients and noise, so rows take different filters.
PixelBuffer TestImage(int w, int h) {
  PixelBuffer img(w, h, Rgba8{20, 90, 160, 255});
  std::mt19937 rng(3);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      if (row % 7 == 3)
        img.Set(x, row, Rgba8{static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), 0, 200});
      else if (x > w / 2)
        img.Set(x, row, Rgba8{static_cast<uint8_t>(x * 3), static_cast<uint8_t>(row * 5), 77, 255});
    }
  return img;
}

TEST(PngWriter, RoundTripsEveryPixelWithTheChunksInOrder) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{97, 61}}) {
    const PixelBuffer img = TestImage(w, h);
    const std::vector<uint8_t> file = PngWriter::Encode(img);
    std::string error;
    const auto png = DecodePng(file, &error);
    ASSERT_TRUE(png.has_value()) << w << "x" << h << ": " << error;
    EXPECT_EQ(png->chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    ASSERT_EQ(png->image.width(), w);
    ASSERT_EQ(png->image.height(), h);
    for (int row = 0; row < h; ++row)
      for (int x = 0; x < w; ++x) ASSERT_EQ(png->image.At(x, row), img.At(x, row)) << x << "," << row;
  }
}

TEST(PngWriter, RefusesAnEmptyImage) {
  LogCapture cap;
  EXPECT_TRUE(PngWriter::Encode(PixelBuffer()).empty());
  const auto path =
      std::filesystem::temp_directory_path() / ("cretacea-empty-shot-" + std::to_string(getpid()) + ".png");
  std::filesystem::remove(path);
  EXPECT_FALSE(PngWriter::Write(PixelBuffer(0, 5), path));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(cap.Count(LogLevel::Error, "no pixels"), 1);
}

TEST(PngWriter, WritesTheFileAndReportsAFolderThatIsNotThere) {
  const auto dir = std::filesystem::temp_directory_path() / ("cretacea-png-writer-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const PixelBuffer img = TestImage(20, 10);
  ASSERT_TRUE(PngWriter::Write(img, dir / "shot.png"));
  const auto png = DecodePngFile(dir / "shot.png");
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->image.At(19, 9), img.At(19, 9));
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.part")) << "no half file left beside it";

  LogCapture cap;
  EXPECT_FALSE(PngWriter::Write(img, dir / "missing" / "shot.png"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "missing"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cretacea
