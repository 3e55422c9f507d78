// Anti-aliased shapes painted into RGBA images for the interface: rounded panels with a border and a soft
// drop shadow, discs, rings, bars, notification badges and speech bubbles, and the distance functions to
// paint any other flat shape. A painted image can be registered as a named sprite, with its nine-slice
// border when it is meant to stretch.
#pragma once

#include "platform/math/Math.h"
#include "platform/ui/Sprites.h"
#include "platform/window/PixelBuffer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cretacea {

// An RGBA image, top row first, straight alpha, with the border that a sliced image keeps unstretched
// (left, bottom, right, top, in pixels).
struct PaintedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  Vec4 border{0.f};

  PaintedImage() = default;
  PaintedImage(int w, int h);
  // Transparent black outside the image.
  Rgba8 At(int x, int row) const;
  // Lays a colour over one pixel by its alpha.
  void Blend(int x, int row, Rgba8 color);
};

// How a shape is filled: a fill colour (with an optional lighter top for a glossy look), a border of a
// width inside the outline, and a blurred drop shadow offset below it.
struct ShapeStyle {
  Rgba8 fill{255, 255, 255, 255};
  // Colour of the shape's top edge; the fill blends into it over the upper half. Alpha 0: flat fill.
  Rgba8 fillTop{0, 0, 0, 0};
  Rgba8 borderColor{0, 0, 0, 0};
  float borderWidth = 0.f;
  Rgba8 shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0.f, 0.f};  // pixels, y down
  float shadowBlur = 0.f;       // pixels over which the shadow fades out
};

class SpritePainter {
 public:
  // Signed distance in pixels from a point (x right, y down) to a shape's outline: negative inside.
  using Distance = std::function<float(Vec2 p)>;

  static float DistRoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float radius);
  static float DistCircle(Vec2 p, Vec2 center, float radius);
  // Any simple polygon (points in order, either winding).
  static float DistPolygon(Vec2 p, const std::vector<Vec2>& points);
  // A segment with round caps of the given half width.
  static float DistCapsule(Vec2 p, Vec2 a, Vec2 b, float halfWidth);

  // The pixels needed around a shape for its shadow.
  static int ShadowMargin(const ShapeStyle& style);

  // Paints a shape into the image: shadow first, then the border, then the fill inside the border.
  // `top` and `bottom` (image rows) bound the top-colour gradient of the fill.
  static void Paint(PaintedImage& image, const Distance& shape, const ShapeStyle& style, float top = 0.f,
                    float bottom = -1.f);

  // A rounded rectangle of width x height with room around it for the shadow; its slice border keeps
  // the corners, the border and the shadow whole.
  static PaintedImage RoundedRect(int width, int height, float radius, const ShapeStyle& style);
  // A disc of the diameter (slice border: none; it is drawn at its own proportions).
  static PaintedImage Circle(int diameter, const ShapeStyle& style);
  // A circle outline of the thickness, one colour, no margin: the track of a radial fill.
  static PaintedImage Ring(int diameter, float thickness, Rgba8 color);
  // A pill (round ends) of width x height; sliced so it stretches sideways.
  static PaintedImage Bar(int width, int height, const ShapeStyle& style);
  // A notification badge: a disc with a light rim.
  static PaintedImage Badge(int diameter, Rgba8 fill, Rgba8 rim);
  // A rounded box with a tail pointing down from its middle; the tail adds `tailHeight` below the box.
  static PaintedImage SpeechBubble(int width, int height, float radius, float tailHeight, const ShapeStyle& style);

  // Registers the image under the name (Sprites::Add) with its slice border.
  static const Sprite& Register(const std::string& name, const PaintedImage& image);
};

}  // namespace cretacea
