// The restroom popup's layout under the HUD's screen canvas: a centred panel with the restroom's level
// bar, its toilets, the visit time and two purchase buttons, and a round close button.
#pragma once

#include "platform/scene/SceneFile.h"

namespace cretacea {

class GameObject;

// The popup's object tree, content hidden until it opens.
ObjectRecipe BackupRestroomPopupRecipe();
// Builds the popup into the HUD's "Canvas" over the HUD, with its component and its upgrade buttons;
// returns the popup object, or null when the park has no HUD canvas.
GameObject* BuildRestroomPopup();

}  // namespace cretacea
