// The entrance popup's layout and its booth-row template.
#pragma once

namespace cretacea {

class GameObject;

// Registers the row template "Constructions/TicketBuildingUI" and builds "EntranceTicketInfoPopup" on the
// HUD's screen canvas, under the click blocker. Returns the popup's object (nullptr without the HUD).
GameObject* BuildEntrancePopup();

}  // namespace cretacea
