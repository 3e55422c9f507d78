// The park drawn as the screenshot draws it, with the real fonts on the 1080 x 1920 portrait screen:
// the shared fixture of the screenshot tests (skipped where the Noto fonts are not installed).
#pragma once

#include "platform/camera/Screen.h"
#include "platform/text/FontTextEngine.h"
#include "platform/window/FrameDescription.h"
#include "platform/window/PixelBuffer.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SceneRenderer.h"

#include "PngDecode.h"
#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace cretacea::test {

class FontScreenshotTest : public ParkTest {
 protected:
  explicit FontScreenshotTest(std::uint32_t seed) : ParkTest(seed) {}
  void SetUp() override {
    ParkTest::SetUp();
    fonts = FontTextEngine::CreateDefault();
    if (!fonts) GTEST_SKIP() << "Noto fonts are not installed (fonts-noto-core): no font text engine";
    TextEngine::SetCurrent(fonts.get());
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    ParkTest::TearDown();
    TextEngine::SetCurrent(nullptr);
    fonts.reset();
  }

  // The frame as the screenshot draws it: the park filled in software, the interface over it.
  static PixelBuffer Draw() {
    SceneRenderer renderer;
    FrameDescription frame;
    PixelBuffer image;
    DrawFrameInSoftware(renderer, frame, image);
    return image;
  }
  // The frame written as PNG to `file` and read back as a viewer would.
  static PixelBuffer ShootTo(const std::filesystem::path& file) {
    const PixelBuffer image = Draw();
    EXPECT_TRUE(PngWriter::Write(image, file)) << file;
    std::string error;
    auto decoded = testing::DecodePngFile(file, &error);
    EXPECT_TRUE(decoded.has_value()) << error;
    return decoded ? decoded->image : PixelBuffer();
  }

  std::unique_ptr<FontTextEngine> fonts;
};

}  // namespace cretacea::test
