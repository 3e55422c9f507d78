// The PNG writer as it was before libpng (a reference copy for the benchmark).
#pragma once

#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace cretacea::reference {

class ReferencePngWriter {
 public:
  // The whole file; empty for an image without pixels (a PNG cannot be 0 wide or high).
  static std::vector<uint8_t> Encode(const PixelBuffer& image);
  // Writes beside the target first and then moves it in place, so a failed write leaves no half
  // file. False, with an error line naming the file, when the image is empty or writing fails.
  static bool Write(const PixelBuffer& image, const std::filesystem::path& path);

  // The zlib stream (deflate) of the bytes.
  static std::vector<uint8_t> Compress(const std::vector<uint8_t>& raw);
  // Checksums as PNG and zlib define them; Crc32 continues from a previous value when given one.
  static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t previous = 0);
  static uint32_t Adler32(const uint8_t* data, size_t size);
};

}  // namespace cretacea::reference
