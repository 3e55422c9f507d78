// The widgets a scene file (or an object recipe built in code) may carry, read from their JSON fields.
#pragma once

namespace cretacea {

// Registers "RectTransform", "Canvas", "CanvasGroup", "RectMask", "Image", "Label", "LocalizedText",
// "Button", "Toggle", "Slider", "Dropdown", "InputField", "ScrollRect" and "EventTrigger" with the scene
// file reader. Safe to call more than once (RegisterEngineComponents calls it). Widgets that work with
// parts of themselves name the child objects ("content": "Items"; by default "Content", "Viewport",
// "Checkmark", "Fill", "Handle", "Label", "Text", "Placeholder"); the links are made when the tree is
// built.
void RegisterUiComponents();

}  // namespace cretacea
