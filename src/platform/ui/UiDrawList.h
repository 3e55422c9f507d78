// The interface's part of a frame: coloured, textured triangles in screen pixels (origin top-left, y
// down, as image rows run), grouped into commands that share a texture and a clip rectangle, in drawing
// order. The widget tree builds it after the layout pass; the software rasterizer and the window each
// draw it. Canvas-group alpha is already multiplied into the vertex colours.
#pragma once

#include "platform/math/Math.h"
#include "platform/ui/UiTextures.h"
#include "platform/window/PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cretacea {

struct UiVertex {
  Vec2 pos{0.f};  // screen pixels, origin top-left
  Vec2 uv{0.f};   // texture coordinates 0..1 (the white texture ignores them)
  Rgba8 color{};  // multiplies the texel
};

struct UiClipRect {
  int x = 0, y = 0, w = 0, h = 0;  // pixels, origin top-left
  bool operator==(const UiClipRect&) const = default;
};

struct UiDrawCmd {
  TextureId texture = kWhiteTexture;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clipped = false;  // only pixels inside `clip` are drawn
  UiClipRect clip;
};

class UiDrawList {
 public:
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;  // triangles, three per
  std::vector<UiDrawCmd> commands;

  void Clear();
  bool empty() const { return indices.empty(); }

  // Starts a new command when the texture or the clip differs from the last one.
  void SetState(TextureId texture, const UiClipRect* clip);
  // A quad from its four corners (top-left, top-right, bottom-right, bottom-left) with uvs and one colour.
  void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Rgba8 color);
  // An axis-aligned quad: pixel rectangle [min, max], uv rectangle [uvMin, uvMax].
  void AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Rgba8 color);
  // A fan or any triangles: appends vertices and indices relative to the first appended vertex.
  void AddTriangles(const std::vector<UiVertex>& verts, const std::vector<uint32_t>& localIndices);

  // Clipping while the widget tree is walked: a mask pushes its rectangle (intersected with the one in
  // force) for its subtree; UseTexture starts drawing with a texture under the clip in force.
  void PushClip(const UiClipRect& clip);
  void PopClip();
  const UiClipRect* currentClip() const { return clipStack_.empty() ? nullptr : &clipStack_.back(); }
  void UseTexture(TextureId texture) { SetState(texture, currentClip()); }

 private:
  std::vector<UiClipRect> clipStack_;
};

}  // namespace cretacea
