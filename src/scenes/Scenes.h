// The game's scenes: registers their assembly functions with the engine.
#pragma once

#include <string>

namespace cretacea {

void RegisterScenes();
// The scene the game opens with.
std::string FirstScene();

}  // namespace cretacea
