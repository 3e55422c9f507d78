// Where a line may end: at spaces, between ideographs and kana (never before closing punctuation or
// after opening punctuation), and between Thai words as found by libthai's dictionary.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <thai/thbrk.h>

namespace cretacea {

class LineBreaker {
 public:
  LineBreaker() = default;
  ~LineBreaker();
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // One paragraph (no "\n"): `breaks` gets text.size() + 1 entries; breaks[i] != 0 when a line may end
  // before text[i]. breaks[0] is 0, breaks[size] is 1.
  void FindBreaks(std::u32string_view text, std::vector<uint8_t>& breaks);

  // Spaces: a break may follow them, and at the end of a line they take no width.
  static bool IsSpace(char32_t c);
  // Characters that break on either side without spaces (ideographs, kana, emoji).
  static bool IsIdeographic(char32_t c);
  // Closing punctuation and small kana: never at the start of a line.
  static bool NoBreakBefore(char32_t c);
  // Opening punctuation: never at the end of a line.
  static bool NoBreakAfter(char32_t c);
  static bool IsThai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

 private:
  void FindThaiBreaks(std::u32string_view text, size_t start, size_t end, std::vector<uint8_t>& breaks);

  ThBrk* thai_ = nullptr;
  bool thaiOpened_ = false;
  std::vector<wchar_t> wide_;
  std::vector<int> positions_;
};

}  // namespace cretacea
