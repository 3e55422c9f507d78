// Makers' language switch between English and Vietnamese. Its dropdown's own set-up also reports a
// change; the first second after creation is ignored so that report changes nothing.
#pragma once

#include "platform/object/Component.h"

namespace cretacea::dev {

class ForTest final : public Component {
 public:
  static constexpr int kEnglish = 0;
  static constexpr int kVietnamese = 1;

  // Seconds left in which a change is ignored.
  float _time = 1.f;
  // The entry the dropdown shows: 1 for a stored "Vietnamese", else 0 (set at start).
  int shownEntry = kEnglish;

  void Start() override;
  void Update() override;

  // Bound to the dropdown: stores and applies "Vietnamese" for entry 1 and "English" for entry 0, once
  // the first second is over.
  void ChangeLanguage(int entry);
};

}  // namespace cretacea::dev
