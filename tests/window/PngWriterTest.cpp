// PNG files as a viewer reads them: a pixel-exact round trip of images with flat areas, gradients and
// noise, the chunk layout, a screenshot's flat colours packed small, and refusals.
#include "platform/window/PngWriter.h"

#include "platform/log/Log.h"
#include "window/PngDecode.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace cretacea {
namespace {

using testing::DecodePng;
using testing::DecodePngFile;

// Flat areas, gradients and noise: runs, repeats from earlier rows and bytes that do not repeat.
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
  // The tallest is deflated in strips side by side, each primed with the rows before it.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{97, 61}, std::pair{301, 700}}) {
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

TEST(PngWriter, PacksAScreenshotsFlatColoursSmall) {
  // Sea, a band of ground and a panel: what a phone-sized screenshot mostly is.
  PixelBuffer img(1080, 1920, Rgba8{46, 115, 158, 255});
  for (int row = 900; row < 1400; ++row)
    for (int x = 0; x < 1080; ++x) img.Set(x, row, Rgba8{90, 160, 70, 255});
  for (int row = 100; row < 300; ++row)
    for (int x = 40; x < 1040; ++x) img.Set(x, row, Rgba8{20, 20, 40, 200});
  const std::vector<uint8_t> file = PngWriter::Encode(img);
  EXPECT_LT(file.size(), img.pitch() * 1920 / 100) << "at most a hundredth of the raw pixels";
  const auto png = DecodePng(file);
  ASSERT_TRUE(png.has_value());
  ASSERT_EQ(png->image.height(), 1920);
  EXPECT_EQ(std::memcmp(png->image.data(), img.data(), img.pitch() * 1920), 0);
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
