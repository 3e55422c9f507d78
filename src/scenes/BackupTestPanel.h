// The makers' test panel on the park HUD (built only with the developer setting): amount fields with
// their add buttons, unlimited money, the erase of all progress, the language switch, two ticket sales
// and a close button.
#pragma once

#include "platform/scene/SceneFile.h"

namespace cretacea {

class GameObject;
class GamePlayUI;

// The hidden panel "TestPanel".
ObjectRecipe TestPanelRecipe();
// Gives the HUD its panel and fields, and binds the panel's buttons and the HUD's "ForTestBtn".
void ConnectTestPanel(GamePlayUI& ui, GameObject& hud);

}  // namespace cretacea
