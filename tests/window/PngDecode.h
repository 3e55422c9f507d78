// A small PNG reader for the tests: checks the signature and every chunk's CRC, inflates the image
// data with zlib (which checks the Adler-32) and undoes the row filters. Written apart from the
// writer so that a test reads the file the way a viewer would.
#pragma once

#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cretacea::testing {

struct DecodedPng {
  PixelBuffer image;
  std::vector<std::string> chunks;  // chunk types in file order
};

// None, with the reason in `error`, when the bytes are not a valid 8-bit RGBA PNG.
std::optional<DecodedPng> DecodePng(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
std::optional<DecodedPng> DecodePngFile(const std::filesystem::path& path, std::string* error = nullptr);
// Inflates a zlib stream; none when it is damaged.
std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& zlib, std::string* error = nullptr);

}  // namespace cretacea::testing
