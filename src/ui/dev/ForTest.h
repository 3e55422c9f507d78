// Makers' language switch between English and Vietnamese. Its dropdown's own set-up also reports a
// change; the first second after creation is ignored so that report changes nothing.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace cretacea {
class Dropdown;
}

namespace cretacea::dev {

class ForTest final : public Component {
 public:
  static constexpr int kEnglish = 0;
  static constexpr int kVietnamese = 1;

  // The dropdown of the two languages: the child "Dropdown" (found at start when not set).
  Ref<Dropdown> _dropdown;
  // Seconds left in which a change is ignored.
  float _time = 1.f;

  // Shows entry 1 for a stored "Vietnamese", else 0, and listens to the dropdown.
  void Start() override;
  void Update() override;

  // Bound to the dropdown: stores and applies "Vietnamese" for entry 1 and "English" for entry 0, once
  // the first second is over.
  void ChangeLanguage();
};

}  // namespace cretacea::dev
