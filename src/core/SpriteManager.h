// The catalogue of shared interface sprites (by name), kept for the whole run.
#pragma once

#include "platform/object/Component.h"

#include <string>
#include <vector>

namespace cretacea {

class SpriteManager final : public Component {
 public:
  // The first copy, kept across scene loads; a later one removes its own object.
  static SpriteManager* Instance();

  // Backgrounds and icons of the build-new-attraction rows and of the stats rows.
  std::vector<std::string> lstNewGameUiBg;
  std::vector<std::string> lstIconNewGameUi;
  std::vector<std::string> lstQuestIcon;
  // Stars of the rating dialog.
  std::string starGray;
  std::string starYellow;
  // Template of the egg-opening effect.
  std::string explosion;
  // Language flags of the settings.
  std::vector<std::string> lstFlag;

  void Awake() override;
};

}  // namespace cretacea
