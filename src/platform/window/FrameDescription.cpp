// The frame's description, gathered from the scene and the canvases.
#include "platform/window/FrameDescription.h"

#include "platform/camera/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/window/UiRasterizer.h"

namespace cretacea {

// Fills the description from the current screen size, the park and the canvases, laying the
// canvases out before listing them because the list is built from the layout's result.
void BuildFrame(SceneRenderer& park, FrameDescription& out) {
  out.width = Screen::width();
  out.height = Screen::height();
  park.Collect(SceneRenderer::ViewCamera(), out.park);
  Canvas::LayoutAll();
  Canvas::BuildDrawList(out.ui);
  // Cleared first, since a reused description would otherwise keep the last frame's answer.
  out.screenCanvas = false;
  for (const Canvas* c : Canvas::All())
    if (c->mode == CanvasMode::ScreenOverlay) out.screenCanvas = true;
}

void DrawFrameInSoftware(SceneRenderer& park, FrameDescription& frame, PixelBuffer& image) {
  BuildFrame(park, frame);
  park.Raster(frame.park, image);
  UiRasterizer().Draw(frame.ui, image);
}

}  // namespace cretacea
