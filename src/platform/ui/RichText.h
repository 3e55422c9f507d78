// The label markup: "<sprite=N>" (also "<sprite index=N>"), "<color=#RRGGBB>" or "#RRGGBBAA" ...
// "</color>", "<link=ID>" (or "<link=\"ID\">") ... "</link>", "<b>" ... "</b>". Tags nest; an unknown or
// malformed tag stays in the text as written.
#pragma once

#include "platform/text/TextEngine.h"

#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

class RichText {
 public:
  std::vector<TextRunIn> runs;
  // Per run: the colour came from a "<color>" tag (otherwise the run is white and takes the label's).
  std::vector<bool> colored;
  // Link ids by the runs' `link` index.
  std::vector<std::string> links;

  static RichText Parse(std::string_view text);
  // The text with every tag taken out (inline sprites too).
  static std::string Plain(std::string_view text);
};

}  // namespace cretacea
