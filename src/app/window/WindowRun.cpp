// The window host with the system's fonts and the park's corner text, stepping the first scene and all
// that follows.
#include "app/window/WindowRun.h"

#include "app/ParkOverlay.h"
#include "app/SystemFonts.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/window/sdl/WindowHost.h"
#include "scenes/Scenes.h"

#include <fmt/format.h>

namespace cretacea {

bool RunInWindow(const AppOptions&, int& code) {
  WindowHost host;
  if (!host.Open()) {
    fmt::print("No display found: running headless.\n");
    return false;
  }
  const SystemFonts fonts;
  // The window stands in for the phone the game is made for, so Escape works as that phone's back key.
  Input::SetPlatform(Platform::Android);
  host.SetOverlayText(ParkOverlayLines);
  Engine::Get().scenes().LoadSceneNow(FirstScene());
  host.Run();
  code = 0;
  return true;
}

}  // namespace cretacea
