// Picking a font by coverage, keeping combining marks and emoji joiners with the character they extend.
#include "platform/text/FontChain.h"

#include <hb.h>

namespace cretacea {

// Picks a font for each character by coverage, with Pick using Attaches, and through it
// IsIgnorable, to keep a cluster in the font of the character before.
bool FontChain::IsIgnorable(char32_t c) {
  return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
         (c >= 0xE0020 && c <= 0xE007F) || c == 0x034F || c == 0x2060 || c == 0xFEFF;
}

bool FontChain::Attaches(char32_t c) {
  if (IsIgnorable(c) || c == 0x20E3) return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

int FontChain::Pick(char32_t codepoint, int previous) const {
  // An ignorable character stays with the previous font even if that font lacks it. A mark stays
  // only when the font has it, and otherwise goes through the search in order of preference.
  if (previous >= 0 && Attaches(codepoint) &&
      (IsIgnorable(codepoint) || faces_[static_cast<size_t>(previous)]->Has(codepoint))) {
    return previous;
  }
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i]->Has(codepoint)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace cretacea
