// A text label: the string it shows. Headless it is a record; the window host draws it.
#pragma once

#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace cretacea
