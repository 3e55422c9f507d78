// Puts the game's texts in the player's language when the park starts: the stored choice, else the
// device language (which is then stored). The first copy is kept for the whole run.
#pragma once

#include "platform/device/Device.h"
#include "platform/object/Component.h"

#include <string>

namespace cretacea {

class LanguageSetting final : public Component {
 public:
  static LanguageSetting* instance();

  void Start() override;

  // The table language for a device language: the Chinese variants give "Chinese", the eleven other
  // languages of the table their own name, every other language "English".
  static std::string TableLanguage(DeviceLanguage language);
  // The stored language when there is one, else the device's, applied to the current table.
  static void ApplyLanguage(const std::string& stored);
};

}  // namespace cretacea
