// A small reader of X window dumps (what `xwd` writes) for the window tests: the big-endian header,
// the colour map it carries, and a true-colour ZPixmap of 24 or 32 bits per pixel in either byte order.
#pragma once

#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cretacea::testing {

// None, with the reason in `error`, when the bytes are not such a dump.
std::optional<PixelBuffer> DecodeXwd(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

}  // namespace cretacea::testing
