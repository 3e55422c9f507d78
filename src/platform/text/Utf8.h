// UTF-8 to code points for text layout: malformed bytes read as U+FFFD so bad text still lays out.
#pragma once

#include <string>
#include <string_view>

namespace cretacea {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Appends the code points of `text` to `out`; each malformed or truncated sequence adds one U+FFFD.
  static void Append(std::string_view text, std::u32string& out);
  static std::u32string Decode(std::string_view text);
};

}  // namespace cretacea
