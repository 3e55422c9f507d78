// The game in a window: opens it where a display exists and plays until it is closed.
#pragma once

#include "app/GameApp.h"

namespace cretacea {

// False, having changed nothing, when no window can be opened (the caller then runs headless);
// true once the game was played in the window, with its exit code in `code`.
bool RunInWindow(const AppOptions& opts, int& code);

}  // namespace cretacea
