// The look of the loading screen, shared by the loading scene and the park's first seconds, so the park
// opens behind the same picture the player was already looking at.
#pragma once

#include "platform/scene/SceneFile.h"

#include <string>

namespace cretacea {

// A full-screen overlay named `name` that takes every tap, with the park's dinosaur over the label
// `textName` showing `text`.
ObjectRecipe LoadingOverlayRecipe(const std::string& name, const std::string& textName, const std::string& text);

}  // namespace cretacea
