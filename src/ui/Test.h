// Logs the link of a rich-text label that the player taps.
#pragma once

#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class Test final : public Component {
 public:
  // Logs "Href clicked: " and the link.
  void OnHrefClicked(const std::string& href);
};

}  // namespace cretacea
