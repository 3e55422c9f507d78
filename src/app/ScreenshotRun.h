// The screenshot run: the game played headless for its game time, then one frame drawn offscreen
// into a PNG file (no display needed).
#pragma once

#include "app/GameApp.h"

namespace cretacea {

// 0 when the file was written, 1 when it could not be.
int RunScreenshot(const AppOptions& opts);

}  // namespace cretacea
