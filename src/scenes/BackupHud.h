// The park's HUD as an object tree: the screen canvas "Canvas" with the HUD (money and gold counters,
// the popup buttons round the screen's edges, the popups' panel "ConstructionManager", the loading
// overlay) and the click blocker "IgnoreClickImg"; the skip-tutorial badges over the park; the makers'
// test panel only with the developer setting.
#pragma once

#include "platform/scene/SceneFile.h"

namespace cretacea {

class GameObject;

// The tree of the screen canvas; `developer` adds the test panel and its button.
ObjectRecipe BackupHudRecipe(bool developer);
// The badges over the car park, the entrance and the first attraction, all hidden.
ObjectRecipe BackupBadgesRecipe();

// Builds the HUD and the badges into the scene being built, with the HUD's components; the test panel
// only when DeveloperSetting is on. Returns the HUD object (the one with GamePlayUI).
GameObject* BuildBackupHud();

}  // namespace cretacea
