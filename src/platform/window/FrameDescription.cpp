// The frame's description, gathered from the scene and the canvases.
#include "platform/window/FrameDescription.h"

#include "platform/camera/Screen.h"
#include "platform/ui/Canvas.h"

namespace cretacea {

void BuildFrame(SceneRenderer& park, FrameDescription& out) {
  out.width = Screen::width();
  out.height = Screen::height();
  park.Collect(SceneRenderer::ViewCamera(), out.park);
  Canvas::LayoutAll();
  Canvas::BuildDrawList(out.ui);
  out.screenCanvas = false;
  for (const Canvas* c : Canvas::All())
    if (c->mode == CanvasMode::ScreenOverlay) out.screenCanvas = true;
}

}  // namespace cretacea
