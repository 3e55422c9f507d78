// A label bound to a key of the current text table: it writes the key's translation into the `Label` on
// its object when enabled, when the key changes and whenever the table or its language changes.
//
// A key holding "#" shows the translation of the part before the first "#", then, for each further
// part, a space and that part unchanged ("level#3" -> "Level 3"). Any other key is split at "-" and
// shows each piece's translation followed by a space ("car-park" -> "Car Park ").
#pragma once

#include "platform/object/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cretacea {

class LocalizedText : public Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string key) : key_(std::move(key)) {}

  const std::string& key() const { return key_; }
  // Shows the new key's text at once.
  void SetKey(std::string key);
  // Writes the text again from the current table.
  void Refresh();

  // The text shown for a key by the rule above; "" for an empty key.
  static std::string Translate(std::string_view key);

  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::string key_;
  uint64_t shownRevision_ = 0;
  bool warnedNoText_ = false;
};

}  // namespace cretacea
