// One frame as the engine describes it to whoever draws it: the park's lit faces as the camera sees
// them and the interface's draw list, at the screen's size. Both backends draw the same description:
// the software one (screenshots, benchmarks) fills the faces and rasterizes the list into a pixel
// buffer; the window draws both through OpenGL (or, without a GL context, fills the faces in software
// and draws the list with SDL's renderer).
#pragma once

#include "platform/ui/UiDrawList.h"
#include "platform/window/PixelBuffer.h"
#include "platform/window/SceneRenderer.h"

namespace cretacea {

struct FrameDescription {
  int width = 0, height = 0;  // screen pixels
  SceneRenderer::Faces park;
  UiDrawList ui;
  // A screen canvas (the HUD) is drawn: the corner text of the park's figures gives way to it.
  bool screenCanvas = false;
};

// Collects the park through `park` (as its view camera sees it), lays out every canvas and lists what
// they draw, replacing the description's contents.
void BuildFrame(SceneRenderer& park, FrameDescription& out);

// Describes the frame and fills it in software into `image` (the park, the interface over it), as
// screenshots and pixel tests draw it; the description is left in `frame`.
void DrawFrameInSoftware(SceneRenderer& park, FrameDescription& frame, PixelBuffer& image);

}  // namespace cretacea
