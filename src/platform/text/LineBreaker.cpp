// Break opportunities for one paragraph; the line filler picks among them.
#include "platform/text/LineBreaker.h"

#include "platform/log/Log.h"
#include "platform/text/FontChain.h"

#include <thai/thwbrk.h>

#include <algorithm>

namespace cretacea {
namespace {

// Marks where a line may end in two passes over a paragraph. The first applies the space,
// ideograph and punctuation rules to each pair of neighbours; the second hands each run of Thai
// characters to libthai and adds the word boundaries it finds. Both write to the same array, and
// the second only adds breaks. The dictionary handle and scratch buffers are kept between calls,
// so one breaker must not be used by two threads at once.
constexpr std::u32string_view kClosing =
    U")]},.!?:;%\u00BB\u2019\u201D\u2026\u2025\u203C\u2047\u2048\u2049\u00B0\u2030\u2103"
    U"\u3001\u3002\u30FB\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301E\u301F\u301C\u30A0"
    U"\u30FC\u309D\u309E\u30FD\u30FE\u3005\u303B"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
    U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF63\uFF05\uFF5E";
constexpr std::u32string_view kOpening =
    U"([{\u00AB\u2018\u201C\u00BF\u00A1\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
    U"\uFF08\uFF3B\uFF5B\uFF5F\uFF62";

}  // namespace

LineBreaker::~LineBreaker() {
  if (thai_ != nullptr) th_brk_delete(thai_);
}

bool LineBreaker::IsSpace(char32_t c) {
  return c == U' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F || c == 0x1680;
}

bool LineBreaker::IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3001 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF01 && c <= 0xFF60) ||
         (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool LineBreaker::NoBreakBefore(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }

bool LineBreaker::NoBreakAfter(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }

void LineBreaker::FindBreaks(std::u32string_view text, std::vector<uint8_t>& breaks) {
  const size_t n = text.size();
  breaks.assign(n + 1, 0);
  breaks[n] = 1;
  size_t lastSolid = std::u32string_view::npos;  // the last character before i that is not a space
  for (size_t i = 1; i < n; ++i) {
    const char32_t prev = text[i - 1];
    const char32_t cur = text[i];
    if (!IsSpace(prev)) lastSolid = i - 1;
    // No break goes before a space, so a run of spaces stays with the text ahead of it: "a  b"
    // gets its inner break only at index 3, before the b.
    if (IsSpace(cur) || FontChain::Attaches(cur) || NoBreakBefore(cur)) continue;
    // Looking past the spaces keeps an opening bracket with what follows, so "( a" has no break
    // before the a.
    if (lastSolid != std::u32string_view::npos && NoBreakAfter(text[lastSolid])) continue;
    if (IsSpace(prev) || IsIdeographic(prev) || IsIdeographic(cur)) breaks[i] = 1;
  }
  for (size_t i = 0; i < n;) {
    if (!IsThai(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < n && IsThai(text[end])) ++end;
    FindThaiBreaks(text, i, end, breaks);
    i = end;
  }
}

void LineBreaker::FindThaiBreaks(std::u32string_view text, size_t start, size_t end, std::vector<uint8_t>& breaks) {
  // The flag is set before the attempt, so a failed open is warned about once and not retried.
  if (!thaiOpened_) {
    thaiOpened_ = true;
    thai_ = th_brk_new(nullptr);
    if (thai_ == nullptr) Log::Warning("The Thai word dictionary could not be opened: Thai lines break only at spaces");
  }
  if (thai_ == nullptr || end - start < 2) return;
  wide_.assign(text.begin() + static_cast<ptrdiff_t>(start), text.begin() + static_cast<ptrdiff_t>(end));
  // libthai reads a zero-terminated string, and the view offers no terminator.
  wide_.push_back(0);
  positions_.resize(end - start + 1);
  const int count = th_brk_wc_find_breaks(thai_, wide_.data(), positions_.data(), positions_.size());
  for (int k = 0; k < count; ++k) {
    // Positions count from the start of the run: position 3 in a run starting at 5 means
    // breaks[8]. The run's edges are left to the first pass.
    const size_t pos = start + static_cast<size_t>(positions_[static_cast<size_t>(k)]);
    if (pos > start && pos < end && !FontChain::Attaches(text[pos])) breaks[pos] = 1;
  }
}

}  // namespace cretacea
