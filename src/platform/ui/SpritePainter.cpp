// Painting flat shapes by their signed distance: each pixel takes the share of the pixel the shape covers,
// which gives smooth edges at any size.
#include "platform/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

// Turns signed distances into smooth-edged pixels. The shape builders size an image with room for
// edge and shadow, then give Paint a distance function placed in that image. Paint samples it at
// pixel centres, turns distance into a covered share and blends shadow, border and fill over each
// other in that order. Distances are in pixels and negative inside, so the edge is one pixel wide:
// -0.5 gives full cover, 0 gives half and 0.5 gives none. Nothing is shared between calls; the
// image carries all the results.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// The two edges must differ, or the division is by zero; Paint ensures this by keeping its blur at
// 0.5 or more.
float Smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

Rgba8 WithAlpha(Rgba8 c, float share) {
  c.a = static_cast<uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * static_cast<float>(c.a)));
  return c;
}

Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
  // The difference is taken in float because it can be negative: 200 to 100 at t = 0.25 gives 175.
  // Callers keep t within 0..1, so the result fits a byte.
  auto ch = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace

// The buffer size uses the clamped members, which are declared before rgba and so are already set.
// A negative size gives an empty image.
PaintedImage::PaintedImage(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), rgba(static_cast<size_t>(width) * height * 4, 0) {}

Rgba8 PaintedImage::At(int x, int row) const {
  if (x < 0 || row < 0 || x >= width || row >= height) return {0, 0, 0, 0};
  const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void PaintedImage::Blend(int x, int row, Rgba8 c) {
  if (x < 0 || row < 0 || x >= width || row >= height || c.a == 0) return;
  uint8_t* p = &rgba[(static_cast<size_t>(row) * width + x) * 4];
  const float sa = c.a / 255.f;
  const float da = p[3] / 255.f;
  const float oa = sa + da * (1.f - sa);
  if (oa <= 0.f) return;
  // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha. Over a
  // transparent pixel da is 0 and the source colour comes out unchanged, not darkened toward
  // black.
  auto ch = [&](uint8_t s, uint8_t d) {
    return static_cast<uint8_t>(std::lround(std::clamp((s * sa + d * da * (1.f - sa)) / oa, 0.f, 255.f)));
  };
  p[0] = ch(c.r, p[0]);
  p[1] = ch(c.g, p[1]);
  p[2] = ch(c.b, p[2]);
  p[3] = static_cast<uint8_t>(std::lround(oa * 255.f));
}

float SpritePainter::DistRoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float radius) {
  radius = std::clamp(radius, 0.f, std::min(halfSize.x, halfSize.y));
  // Symmetry folds the point into one quadrant, measured from the corner circle's centre. For half
  // size (10, 5), radius 2 and the centre point, q is (-8, -3) and the result is -3 - 2 = -5, the
  // distance to the nearest side.
  const Vec2 q = glm::abs(p - center) - halfSize + Vec2(radius);
  return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float SpritePainter::DistCircle(Vec2 p, Vec2 center, float radius) { return glm::length(p - center) - radius; }

float SpritePainter::DistPolygon(Vec2 p, const std::vector<Vec2>& v) {
  // Fewer than three points enclose nothing; the huge distance makes every pixel count as outside.
  if (v.size() < 3) return 1e9f;
  // Squared distances are compared throughout, so one square root at the end is enough.
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1.f;
  // j trails i and starts at the last point, which brings in the closing edge.
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const float len2 = glm::dot(e, e);
    // The nearest point is held within the edge's ends. Two equal neighbouring points make an edge
    // of length zero, which is measured as a point to avoid dividing by zero.
    const Vec2 b = w - e * (len2 > 0.f ? std::clamp(glm::dot(w, e) / len2, 0.f, 1.f) : 0.f);
    d = std::min(d, glm::dot(b, b));
    // Crossings of a ray to the right decide inside or outside (even-odd).
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // The two cases are edges running in opposite directions in y. One comparison includes
    // equality and the other does not, so a corner level with the point is not counted twice.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

float SpritePainter::DistCapsule(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // Clamping h makes the round caps; when both ends coincide the shape becomes a circle around a.
  const float h = len2 > 0.f ? std::clamp(glm::dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
  return glm::length(pa - ba * h) - halfWidth;
}

int SpritePainter::ShadowMargin(const ShapeStyle& s) {
  if (s.shadowColor.a == 0) return 1;
  // The larger offset is used on all sides, which keeps the shape centred. Blur 3 with offset (0,
  // 2) gives 5 + 1 = 6 pixels; the extra one holds the soft edge.
  return static_cast<int>(std::ceil(s.shadowBlur + std::max(std::abs(s.shadowOffset.x), std::abs(s.shadowOffset.y)))) + 1;
}

void SpritePainter::Paint(PaintedImage& image, const Distance& shape, const ShapeStyle& s, float top, float bottom) {
  // The default bottom of -1 lies above the top and stands for the full image height.
  if (bottom < top) bottom = static_cast<float>(image.height);
  const bool shadow = s.shadowColor.a > 0;
  const bool border = s.borderWidth > 0.f && s.borderColor.a > 0;
  const bool gradient = s.fillTop.a > 0 && bottom > top;
  const float blur = std::max(s.shadowBlur, 0.5f);
  for (int row = 0; row < image.height; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    Rgba8 fill = s.fill;
    // The plain fill is reached halfway down: with top 10 and bottom 30, y = 15 is an even mix and
    // y = 20 onward is all fill.
    if (gradient) fill = Mix(s.fillTop, s.fill, std::clamp((y - top) / ((bottom - top) * 0.5f), 0.f, 1.f));
    for (int x = 0; x < image.width; ++x) {
      const Vec2 p(static_cast<float>(x) + 0.5f, y);
      const float d = shape(p);
      const float outer = Coverage(d);
      if (shadow) {
        // The shadow shows only outside the shape, so a see-through fill does not darken.
        const float ds = shape(p - s.shadowOffset);
        const float share = (1.f - Smoothstep(-blur, blur, ds)) * (1.f - outer);
        if (share > 0.f) image.Blend(x, row, WithAlpha(s.shadowColor, share));
      }
      // This skip must follow the shadow, which is drawn mainly on pixels the shape does not
      // cover.
      if (outer <= 0.f) continue;
      if (border) {
        // Adding the border width moves the outline inward. With a width of 2, d = -1 is all
        // border, d = -2 is shared half and half, and d = -3 is all fill.
        const float inner = Coverage(d + s.borderWidth);
        image.Blend(x, row, WithAlpha(s.borderColor, outer - inner));
        if (inner > 0.f) image.Blend(x, row, WithAlpha(fill, inner));
      } else {
        image.Blend(x, row, WithAlpha(fill, outer));
      }
    }
  }
}

PaintedImage SpritePainter::RoundedRect(int width, int height, float radius, const ShapeStyle& style) {
  const int m = ShadowMargin(style);
  PaintedImage image(width + 2 * m, height + 2 * m);
  const Vec2 half(width * 0.5f, height * 0.5f);
  const Vec2 center(image.width * 0.5f, image.height * 0.5f);
  // Clamped here as well as in the distance function, because the slice below is computed from the
  // radius too.
  radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
  Paint(image, [&](Vec2 p) { return DistRoundedBox(p, center, half, radius); }, style, static_cast<float>(m),
        static_cast<float>(m + height));
  // With margin 1, radius 8 and border 2 the slice is 1 + 8 + 1 = 10 pixels.
  const float slice = std::ceil(static_cast<float>(m) + std::max(radius, style.borderWidth) + 1.f);
  image.border = Vec4(slice);
  return image;
}

PaintedImage SpritePainter::Circle(int diameter, const ShapeStyle& style) {
  const int m = ShadowMargin(style);
  PaintedImage image(diameter + 2 * m, diameter + 2 * m);
  const Vec2 center(image.width * 0.5f, image.height * 0.5f);
  const float r = diameter * 0.5f;
  Paint(image, [&](Vec2 p) { return DistCircle(p, center, r); }, style, static_cast<float>(m),
        static_cast<float>(m + diameter));
  return image;
}

PaintedImage SpritePainter::Ring(int diameter, float thickness, Rgba8 color) {
  PaintedImage image(diameter, diameter);
  const Vec2 center(diameter * 0.5f);
  // The ring is a band around its middle circle: diameter 20 and thickness 4 give a middle radius
  // of 8 and cover radii 6 to 10.
  const float mid = (diameter - thickness) * 0.5f;
  ShapeStyle style;
  style.fill = color;
  Paint(image, [&](Vec2 p) { return std::abs(DistCircle(p, center, mid)) - thickness * 0.5f; }, style);
  return image;
}

PaintedImage SpritePainter::Bar(int width, int height, const ShapeStyle& style) {
  PaintedImage image = RoundedRect(width, height, height * 0.5f, style);
  // The ends stay round; only the middle stretches, sideways and (by its flat part) upward.
  const float slice = image.border.x;
  image.border = Vec4(slice, slice, slice, slice);
  return image;
}

PaintedImage SpritePainter::Badge(int diameter, Rgba8 fill, Rgba8 rim) {
  ShapeStyle style;
  style.fill = fill;
  style.borderColor = rim;
  // The rim never gets thinner than 2 pixels. A diameter of 40 gives rim 4, shadow offset 2 and
  // blur 2.4, so a margin of 6 and an image 52 pixels wide.
  style.borderWidth = std::max(2.f, diameter * 0.1f);
  style.shadowColor = {0, 0, 0, 90};
  style.shadowOffset = {0.f, diameter * 0.05f};
  style.shadowBlur = diameter * 0.06f;
  return Circle(diameter, style);
}

PaintedImage SpritePainter::SpeechBubble(int width, int height, float radius, float tailHeight, const ShapeStyle& style) {
  const int m = ShadowMargin(style);
  const int tail = static_cast<int>(std::ceil(std::max(tailHeight, 0.f)));
  PaintedImage image(width + 2 * m, height + tail + 2 * m);
  const Vec2 half(width * 0.5f, height * 0.5f);
  const Vec2 center(image.width * 0.5f, m + half.y);
  radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
  // The tail's half width is capped at a quarter of the box width: for width 100 and tail height
  // 20 it is 16, below the cap of 25.
  const float tailHalf = std::min(tailHeight * 0.8f, half.x * 0.5f);
  const float boxBottom = center.y + half.y;
  // The tail starts inside the box so the two join without a seam.
  const std::vector<Vec2> tri = {{center.x - tailHalf, boxBottom - radius * 0.5f - 1.f},
                                 {center.x + tailHalf, boxBottom - radius * 0.5f - 1.f},
                                 {center.x, boxBottom + tailHeight}};
  // The smaller of the two distances joins box and tail into one shape, so border and shadow
  // follow the common outline. The gradient ends at the box's bottom, leaving the tail in the
  // plain fill.
  Paint(
      image,
      [&](Vec2 p) {
        const float box = DistRoundedBox(p, center, half, radius);
        return tail > 0 ? std::min(box, DistPolygon(p, tri)) : box;
      },
      style, static_cast<float>(m), boxBottom);
  return image;
}

const Sprite& SpritePainter::Register(const std::string& name, const PaintedImage& image) {
  return Sprites::Add(name, image.width, image.height, image.rgba, image.border);
}

}  // namespace cretacea
