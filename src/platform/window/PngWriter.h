// Writes a pixel buffer as a PNG file (8-bit RGBA) through libpng, tuned for screenshots: fast
// compression that still packs the park's flat colours well.
#pragma once

#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cretacea {

class PngWriter {
 public:
  // The whole file; empty for an image without pixels (a PNG cannot be 0 wide or high) or when the
  // encoder fails (with an error line).
  static std::vector<uint8_t> Encode(const PixelBuffer& image);
  // Writes beside the target first and then moves it in place, so a failed write leaves no half
  // file. False, with an error line naming the file, when the image is empty or writing fails.
  // Only a regular file is replaced, or a new one made: a device, a FIFO, a folder or any other kind of
  // file at the path is refused.
  static bool Write(const PixelBuffer& image, const std::filesystem::path& path);
  // Whether Write may put a file at `path` (a regular file or none yet); otherwise why not.
  static bool MayWriteTo(const std::filesystem::path& path, std::string* why = nullptr);
};

}  // namespace cretacea
