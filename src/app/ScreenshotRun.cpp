// Plays, draws one frame in software (the park as its camera sees it and the interface over it, or the
// corner text while no screen canvas is drawn), writes the PNG, then leaves the game as the headless run
// does.
#include "app/ScreenshotRun.h"

#include "app/ParkOverlay.h"
#include "app/SystemFonts.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/QuitSignals.h"
#include "platform/window/FrameDescription.h"
#include "platform/window/OverlayText.h"
#include "platform/window/PixelBuffer.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SceneRenderer.h"
#include "scenes/Scenes.h"

#include <fmt/format.h>

#include <string>

namespace cretacea {

int RunScreenshot(const AppOptions& opts) {
  // Only a regular file is replaced: refused before anything is played.
  if (std::string why; !PngWriter::MayWriteTo(opts.screenshot, &why)) {
    fmt::print(stderr, "error: --screenshot {}: {}; give a new file or a regular one\n", opts.screenshot, why);
    return 1;
  }
  const SystemFonts fonts;
  Engine& engine = Engine::Get();
  engine.scenes().LoadSceneNow(FirstScene());
  HeadlessHost host;
  const long frames = FramesFor(opts.gameSeconds, host.frameSeconds());
  for (long i = 0; i < frames && !QuitSignals::Requested(); ++i) host.Step();
  if (QuitSignals::Requested()) {
    // Asked to quit before the frame was drawn: the game leaves as it always does, without a picture.
    host.Pause(true);
    host.Quit();
    fmt::print(stderr, "stopped by {} after {:.2f} s of game time; no screenshot written\n",
               QuitSignals::Name(QuitSignals::Signal()), engine.time().time);
    return 0;
  }

  PixelBuffer image;
  SceneRenderer renderer;
  FrameDescription frame;
  DrawFrameInSoftware(renderer, frame, image);
  if (!frame.screenCanvas) OverlayText::Draw(image, ParkOverlayLines());
  const bool written = PngWriter::Write(image, opts.screenshot);

  // Leaving the game saves like a phone app that is closed.
  host.Pause(true);
  host.Quit();
  if (!written) {
    fmt::print(stderr, "error: could not write the screenshot {}\n", opts.screenshot);
    return 1;
  }
  fmt::print("Cretacea screenshot\n");
  fmt::print("  file: {} ({}x{})\n", opts.screenshot, image.width(), image.height());
  fmt::print("  game time: {:.2f} s\n", engine.time().time);
  fmt::print("  scene: {}\n", engine.scenes().activeScene());
  fmt::print("  shapes drawn: {}\n", frame.park.stats.shapes);
  return 0;
}

}  // namespace cretacea
