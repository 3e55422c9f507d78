// The park manager in the park scene: its window with the Building, Marketing and Stats tabs under the
// HUD's screen canvas, the row templates, the short stats panel, the HUD's campaign countdown and build
// badge, the build badges over the park, and the section objects the camera flies to on a first build.
#pragma once

#include "platform/scene/SceneFile.h"

namespace cretacea {

class GameObject;

// The window's tree (all tabs hidden, as authored).
ObjectRecipe BackupParkManagerPopupRecipe();
// The short stats panel's tree (hidden).
ObjectRecipe BackupShortStatsRecipe();
// The row templates "Constructions/BuildNewGameUI", "Constructions/BuildNewGameComingSoonUI" and
// "Constructions/GameInParkStatsUI", and the rows' sprites in the sprite catalogue.
void RegisterParkManagerTemplates();

// Builds all of the above into the scene being built, after the HUD; returns the window's object.
GameObject* BuildParkManagerPopup();

}  // namespace cretacea
