// Draws a frame's description with OpenGL ES 3.0 (or desktop GL 3.3 core) in the window's current
// context: the park's opaque faces with a depth buffer (nearest first), its translucent faces mixed
// over them (farthest first), then the interface's triangles with one texture per interface texture
// (premultiplied copies, filtered bilinearly as the software rasterizer weighs texels by their alpha)
// and clip rectangles by scissor. The functions are found through the loader the window hands over, so nothing links GL.
#pragma once

#include "platform/ui/UiTextures.h"
#include "platform/window/FrameDescription.h"
#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cretacea {

class GlFrameRenderer {
 public:
  // Finds a GL function by name (SDL_GL_GetProcAddress); nullptr when there is none.
  using Loader = void* (*)(const char* name);

  GlFrameRenderer();
  ~GlFrameRenderer();
  GlFrameRenderer(const GlFrameRenderer&) = delete;
  GlFrameRenderer& operator=(const GlFrameRenderer&) = delete;

  // Loads the functions and builds the shaders and buffers in the current context; `es` tells which
  // shading language it speaks. False, with the reason in `error`, when something is missing.
  bool Init(Loader loader, bool es, std::string& error);
  bool ready() const { return ready_; }
  // "OpenGL ES 3.0 Mesa ..." and the driver's renderer name, as the context reports them.
  const std::string& name() const { return name_; }

  // Draws the description over the whole drawable (`width` by `height` pixels); `overlay`, when given,
  // is laid over everything at the top-left corner, pixel for pixel (straight alpha).
  void Draw(const FrameDescription& frame, int width, int height, const PixelBuffer* overlay = nullptr);
  // The drawable's pixels as drawn last (before the buffers are swapped), top row first.
  bool ReadPixels(int width, int height, PixelBuffer& out);

  // Forgets every uploaded texture (their ids may name other images after the table is cleared).
  void DropTextures();

 private:
  struct Gl;
  struct TextureCopy {
    unsigned name = 0;
    int w = 0, h = 0;
    uint64_t revision = 0;
  };
  unsigned TextureFor(TextureId id);
  void DrawPark(const SceneRenderer::Faces& faces);
  void AddParkFace(const SceneRenderer::Faces& faces, const SceneRenderer::Faces::Face& face, double nearest,
                   double scale);
  void DrawInterface(const UiDrawList& list, int width, int height);
  void DrawOverlay(const PixelBuffer& overlay, int width, int height);
  void Upload(unsigned texture, int w, int h, const uint8_t* rgba, bool fresh);
  bool WarnOnce(TextureId id);

  std::unique_ptr<Gl> gl_;
  bool ready_ = false;
  std::string name_;
  int maxTextureSize_ = 0;
  std::map<TextureId, TextureCopy> textures_;
  uint64_t generation_ = 0;  // of the texture table the copies were made from
  std::vector<TextureId> warned_;
  bool warnedIndices_ = false;
  unsigned white_ = 0, overlayTexture_ = 0;
  // Per-frame staging: the park's vertices and indices, its runs of opaque and translucent faces.
  struct ParkVertex {
    float x, y, depth;
    Rgba8 color;
  };
  std::vector<ParkVertex> parkVertices_;
  std::vector<uint32_t> parkIndices_;
  std::vector<uint32_t> translucent_;  // faces, in collected order
  std::vector<UiVertex> uiVertices_;  // the interface's, colours premultiplied
  std::vector<uint8_t> upload_;
  std::vector<unsigned> commandTextures_;  // the GL texture of each interface command this frame
};

}  // namespace cretacea
