// The widgets a scene file (or an object spec built in code) may carry, read from their JSON fields.
#pragma once

namespace cretacea {

// Registers "RectTransform", "Canvas", "CanvasGroup", "RectMask", "Image", "Label", "LocalizedText" and
// "Button" with the scene file reader. Safe to call more than once (RegisterEngineComponents calls it).
void RegisterUiComponents();

}  // namespace cretacea
