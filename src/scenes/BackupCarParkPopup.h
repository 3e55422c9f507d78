// The car park's popup on the park's screen canvas, with its component that counts the parked cars.
#pragma once

namespace cretacea {

class GameObject;

// Builds the popup under the HUD's screen "Canvas" (built before). Returns the popup object.
GameObject* BuildCarParkPopup();

}  // namespace cretacea
