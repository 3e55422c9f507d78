// The HUD's notice that the player's progress is not reaching the saved game (the file is locked,
// unwritable or the disk is full), shown until a save gets through again.
#pragma once

#include "platform/object/Component.h"

#include <string>

namespace cretacea {

// Sits on the notice's object; the notice is its first child, hidden while saves work.
class SaveWarning final : public Component {
 public:
  // The notice's text key in the text table.
  inline static const std::string kTextKey = "progress_not_saved";

  void Awake() override;
  void Start() override;

  bool shown() const;

 private:
  void Show(bool on);
};

}  // namespace cretacea
