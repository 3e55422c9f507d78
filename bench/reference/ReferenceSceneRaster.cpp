// The park's fill as it was before the banded fill: kept only so the benchmarks and the pixel tests
// can measure the new fill against it in one run.
#include "reference/ReferenceSceneRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace cretacea::reference {
namespace {

// "Over" with straight alpha as the pixel buffer did it then.
void BlendOverThen(uint8_t* p, Rgba8 c) {
  if (c.a == 0) return;
  if (c.a == 255 || p[3] == 0) {
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    return;
  }
  const int sa = c.a;
  if (p[3] == 255) {
    const int da = 255 - sa;
    p[0] = static_cast<uint8_t>((c.r * sa + p[0] * da + 127) / 255);
    p[1] = static_cast<uint8_t>((c.g * sa + p[1] * da + 127) / 255);
    p[2] = static_cast<uint8_t>((c.b * sa + p[2] * da + 127) / 255);
    return;
  }
  const int da = p[3] * (255 - sa) / 255;
  const int outA = sa + da;
  auto mix = [&](uint8_t dst, uint8_t src) { return static_cast<uint8_t>((src * sa + dst * da + outA / 2) / outA); };
  p[0] = mix(p[0], c.r);
  p[1] = mix(p[1], c.g);
  p[2] = mix(p[2], c.b);
  p[3] = static_cast<uint8_t>(outA);
}

using ScreenVertex = SceneRenderer::Faces::Corner;

double Edge(const ScreenVertex& a, const ScreenVertex& b, double px, double py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Pixels on an edge shared by two faces belong to exactly one of them (no seams, no double mixing).
bool OwnsEdge(const ScreenVertex& a, const ScreenVertex& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return dy > 0 || (dy == 0 && dx < 0);
}

void FillTriangle(ScreenVertex v0, ScreenVertex v1, ScreenVertex v2, Rgba8 color, PixelBuffer& out,
                  std::vector<float>& nearness) {
  double area = Edge(v0, v1, v2.x, v2.y);
  if (!(std::abs(area) >= 1e-9)) return;  // also refuses NaN
  if (area < 0) {
    std::swap(v1, v2);
    area = -area;
  }
  const int w = out.width(), h = out.height();
  const double minY = std::max(0.0, std::floor(std::min({v0.y, v1.y, v2.y})));
  const double maxY = std::min(static_cast<double>(h - 1), std::ceil(std::max({v0.y, v1.y, v2.y})));
  const double left = std::max(0.0, std::floor(std::min({v0.x, v1.x, v2.x})));
  const double right = std::min(static_cast<double>(w - 1), std::ceil(std::max({v0.x, v1.x, v2.x})));
  if (left > right || minY > maxY) return;
  const bool own[3] = {OwnsEdge(v1, v2), OwnsEdge(v2, v0), OwnsEdge(v0, v1)};
  const ScreenVertex* from[3] = {&v1, &v2, &v0};
  const ScreenVertex* to[3] = {&v2, &v0, &v1};
  double step[3];  // growth of each edge value per pixel along x
  for (int i = 0; i < 3; ++i) step[i] = -(to[i]->y - from[i]->y);
  // Nearness as a plane over the screen: n = nx * x + ny * y + n0.
  const double inv = 1.0 / area;
  const double nx = (step[0] * v0.nearness + step[1] * v1.nearness + step[2] * v2.nearness) * inv;
  const double ny = ((v2.x - v1.x) * v0.nearness + (v0.x - v2.x) * v1.nearness + (v1.x - v0.x) * v2.nearness) * inv;
  const double n0 = v0.nearness - nx * v0.x - ny * v0.y;
  const bool opaque = color.a == 255;
  uint32_t packed;
  std::memcpy(&packed, &color, 4);
  double inverseStep[3];
  for (int i = 0; i < 3; ++i) inverseStep[i] = step[i] != 0 ? 1.0 / step[i] : 0.0;
  // Narrow triangles are walked across their whole box; wide ones only over each row's span.
  const bool narrow = right - left < 8;
  for (int py = static_cast<int>(minY); py <= static_cast<int>(maxY); ++py) {
    const double cy = py + 0.5;
    double at0[3];  // edge values at the centre of column 0 of this row
    for (int i = 0; i < 3; ++i) at0[i] = Edge(*from[i], *to[i], 0.5, cy);
    // The span of the row inside all three edges, widened by a pixel for rounding: the exact test
    // decides the pixels near an edge, those well inside are filled without it.
    double xs = left, xe = right;
    double safeFrom = left, safeTo = right;  // columns well inside every edge
    bool empty = false;
    for (int i = 0; i < 3 && !narrow; ++i) {
      if (step[i] == 0) {
        empty = empty || at0[i] < 0;
        if (at0[i] <= 0) safeFrom = right + 1;  // on or outside the edge: every pixel is tested
        continue;
      }
      const double zeroAt = -at0[i] * inverseStep[i];  // the column where the edge value is 0
      if (step[i] > 0) {
        xs = std::max(xs, std::floor(zeroAt) - 1);
        safeFrom = std::max(safeFrom, std::floor(zeroAt) + 2);
      } else {
        xe = std::min(xe, std::ceil(zeroAt) + 1);
        safeTo = std::min(safeTo, std::ceil(zeroAt) - 2);
      }
    }
    if (narrow) safeFrom = right + 1;
    if (empty || xs > xe) continue;
    const int x0 = static_cast<int>(xs), x1 = static_cast<int>(xe);
    const int inFrom = static_cast<int>(std::max(safeFrom, xs)), inTo = static_cast<int>(std::min(safeTo, xe));
    const double cx = x0 + 0.5;
    double e0 = at0[0] + step[0] * x0, e1 = at0[1] + step[1] * x0, e2 = at0[2] + step[2] * x0;
    double z = nx * cx + ny * cy + n0;
    const int row = h - 1 - py;  // the screen's y runs up, the image's rows down
    uint8_t* pixel = out.data() + (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(x0)) * 4;
    float* depth = nearness.data() + static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(x0);
    for (int px = x0; px <= x1; ++px, e0 += step[0], e1 += step[1], e2 += step[2], z += nx, pixel += 4, ++depth) {
      if (px < inFrom || px > inTo) {
        if (e0 < 0 || e1 < 0 || e2 < 0) continue;
        if ((e0 == 0 && !own[0]) || (e1 == 0 && !own[1]) || (e2 == 0 && !own[2])) continue;
      }
      const auto zf = static_cast<float>(z);
      if (zf < *depth) continue;
      if (opaque) {
        std::memcpy(pixel, &packed, 4);
        *depth = zf;
      } else {
        BlendOverThen(pixel, color);
      }
    }
  }
}

}  // namespace

void ReferenceSceneRaster::Raster(const SceneRenderer::Faces& faces, PixelBuffer& out) {
  if (out.width() != faces.width || out.height() != faces.height) out.Resize(faces.width, faces.height);
  // The byte-by-byte clear of the time.
  uint8_t* bytes = out.data();
  const size_t size = out.pitch() * static_cast<size_t>(out.height());
  for (size_t i = 0; i < size; i += 4) {
    bytes[i] = faces.background.r;
    bytes[i + 1] = faces.background.g;
    bytes[i + 2] = faces.background.b;
    bytes[i + 3] = faces.background.a;
  }
  nearness_.assign(static_cast<size_t>(out.width()) * static_cast<size_t>(out.height()),
                   -std::numeric_limits<float>::infinity());
  for (const SceneRenderer::Faces::Face& f : faces.faces) {
    if (f.count < 3 || static_cast<size_t>(f.first) + f.count > faces.corners.size()) continue;
    const ScreenVertex* c = faces.corners.data() + f.first;
    for (uint32_t i = 2; i < f.count; ++i) FillTriangle(c[0], c[i - 1], c[i], f.color, out, nearness_);
  }
}

}  // namespace cretacea::reference
