// UTF-8 decoding with replacement of malformed sequences (overlong forms, surrogates, stray bytes).
#include "platform/text/Utf8.h"

#include <cstdint>

namespace cretacea {

// Decodes by reading the length from the lead byte, gathering six bits from each continuation
// byte, then checking the finished value. Decode is the same work into a fresh string. Each pass
// consumes at least one byte, so bad input cannot stall the loop.
void Utf8::Append(std::string_view text, std::u32string& out) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const uint8_t b = s[i];
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b & 0xE0) == 0xC0) {
      // The minimum exposes overlong forms: C0 80 decodes to 0, below 0x80, and yields one
      // replacement.
      extra = 1, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, min = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= n || (s[j] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (s[j] & 0x3F);
    }
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // For E2 41, j stops at the 41, giving U+FFFD and then "A".
      i = j;  // a byte that broke the sequence starts the next character
      continue;
    }
    out.push_back(cp);
    i = j;
  }
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  // Code points never outnumber bytes, so this is enough room.
  out.reserve(text.size());
  Append(text, out);
  return out;
}

}  // namespace cretacea
