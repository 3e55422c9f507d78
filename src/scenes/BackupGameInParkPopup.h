// The attraction popup's layout: a dimmed park behind a rounded panel with the attraction's figures,
// its level bar and the three upgrade buttons, and the milestone panel.
#pragma once

namespace cretacea {

class GameObject;

// Builds the popup under the HUD's screen canvas, over the HUD and under the click blocker. Returns the
// popup object (the one with GameInParkInfoPopup), or null when the scene has no HUD canvas.
GameObject* BuildGameInParkPopup();

}  // namespace cretacea
