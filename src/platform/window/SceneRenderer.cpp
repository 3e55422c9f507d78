// Shape records to shaded faces, faces to pixels: projection, near and far cuts, depth sort, depth test.
#include "platform/window/SceneRenderer.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/scene/World.h"
#include "platform/thread/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace cretacea {
namespace {

constexpr int kCylinderSegments = 16;
constexpr int kSphereSlices = 14;
constexpr int kSphereStacks = 8;
// How far water and path ribbons are lifted toward the camera over ground at the same height.
constexpr float kWaterBias = 0.03f;
constexpr float kRibbonBias = 0.06f;
constexpr double kPerspectiveLiftPerUnit = 0.01;

using ScreenVertex = SceneRenderer::Faces::Corner;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

double Edge(const ScreenVertex& a, const ScreenVertex& b, double px, double py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Pixels on an edge shared by two faces belong to exactly one of them (no seams, no double mixing).
bool OwnsEdge(const ScreenVertex& a, const ScreenVertex& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return dy > 0 || (dy == 0 && dx < 0);
}

// Fills the triangle's pixels on the screen rows [bandLow, bandHigh] (y up). Every row is worked out
// from the triangle alone, so a band draws exactly the pixels the whole fill would on its rows.
void FillTriangle(ScreenVertex v0, ScreenVertex v1, ScreenVertex v2, Rgba8 color, PixelBuffer& out,
                  std::vector<float>& nearness, double bandLow, double bandHigh) {
  double area = Edge(v0, v1, v2.x, v2.y);
  if (!(std::abs(area) >= 1e-9)) return;  // also refuses NaN
  if (area < 0) {
    std::swap(v1, v2);
    area = -area;
  }
  const int w = out.width(), h = out.height();
  const double minY = std::max(bandLow, std::floor(std::min({v0.y, v1.y, v2.y})));
  const double maxY = std::min(bandHigh, std::ceil(std::max({v0.y, v1.y, v2.y})));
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
    // One pixel: the depth test and the colour. Every pixel steps the edge values and the nearness
    // by the same additions, in the same order, as one walk over the row.
    auto shade = [&](const double zAt) {
      const auto zf = static_cast<float>(zAt);
      if (zf < *depth) return;
      if (opaque) {
        std::memcpy(pixel, &packed, 4);
        *depth = zf;
      } else {
        PixelBuffer::BlendOver(pixel, color);
      }
    };
    auto next = [&] {
      e0 += step[0];
      e1 += step[1];
      e2 += step[2];
      z += nx;
      pixel += 4;
      ++depth;
    };
    auto edges = [&] {
      if (e0 < 0 || e1 < 0 || e2 < 0) return false;
      return !((e0 == 0 && !own[0]) || (e1 == 0 && !own[1]) || (e2 == 0 && !own[2]));
    };
    // Near the edges each pixel is tested; well inside, none is.
    const int middleFrom = std::max(x0, inFrom), middleTo = std::min(x1, inTo);
    int px = x0;
    for (; px <= x1 && px < middleFrom; ++px, next())
      if (edges()) shade(z);
    if (opaque) {
      for (; px <= middleTo; ++px, next()) {
        const auto zf = static_cast<float>(z);
        if (!(zf < *depth)) {  // as the test above, also for a nearness that is not a number
          std::memcpy(pixel, &packed, 4);
          *depth = zf;
        }
      }
    } else {
      for (; px <= middleTo; ++px, next()) shade(z);
    }
    for (; px <= x1; ++px, next())
      if (edges()) shade(z);
  }
}

}  // namespace

Vec4 SceneRenderer::Shade(const Vec4& color, const Vec3& normal) {
  const Vec3 n = glm::length(normal) > 1e-12f ? glm::normalize(normal) : Math::Up();
  const float lambert = std::max(0.f, glm::dot(n, -glm::normalize(kLightDirection)));
  const float k = kAmbient + (1.f - kAmbient) * lambert;
  return {color.x * k, color.y * k, color.z * k, color.w};
}

Rgba8 SceneRenderer::ToRgba8(const Vec4& c) {
  auto channel = [](float v) {
    return static_cast<uint8_t>(std::lround(Math::Clamp01(std::isfinite(v) ? v : 0.f) * 255.f));
  };
  return {channel(c.x), channel(c.y), channel(c.z), channel(c.w)};
}

void SceneRenderer::Faces::Clear() {
  corners.clear();
  faces.clear();
  stats = {};
}

const Camera* SceneRenderer::ViewCamera() {
  if (const Camera* camera = Camera::main()) return camera;
  for (Camera* c : World::Current().FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

SceneRenderer::Stats SceneRenderer::Render(PixelBuffer& out) { return Render(ViewCamera(), out); }

SceneRenderer::Stats SceneRenderer::Render(const Camera* camera, PixelBuffer& out) {
  Collect(camera, frame_);
  Raster(frame_, out);
  return frame_.stats;
}

void SceneRenderer::Collect(const Camera* camera, Faces& out) {
  out.Clear();
  out.width = Screen::width();
  out.height = Screen::height();
  out.background = ToRgba8(Vec4(Vec3(background), 1.f));
  vertices_.clear();
  indices_.clear();
  faces_.clear();
  if (!camera) return;

  for (Shape* shape : World::Current().FindObjectsOfType<Shape>()) {
    if (!shape->isActiveAndEnabled()) continue;
    // A model hidden through its renderer is hidden in this view too.
    if (const Renderer* r = shape->gameObject()->GetComponent<Renderer>(); r && !r->IsDrawn()) continue;
    CollectShape(*shape, *camera);
    ++out.stats.shapes;
  }
  // Farthest first; equal depths keep the scene's order.
  std::stable_sort(faces_.begin(), faces_.end(),
                   [](const Face& a, const Face& b) { return a.sortDepth > b.sortDepth; });
  for (const Face& f : faces_) Emit(f, *camera, out);
  out.stats.faces = static_cast<int>(faces_.size());
}

int SceneRenderer::BandsFor(int height, int lanes) {
  if (height <= 0) return 0;
  if (lanes <= 1) return 1;
  // Several bands a lane, so a lane that finishes early takes another (open sea is quick, the park
  // slow), and not so thin that a face's set-up is repeated over many bands.
  return std::clamp(height / kMinBandRows, 1, lanes * kBandsPerLane);
}

void SceneRenderer::Raster(const Faces& faces, PixelBuffer& out) {
  if (out.width() != faces.width || out.height() != faces.height) out.Resize(faces.width, faces.height);
  const int w = out.width(), h = out.height();
  nearness_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Each face's rows, once: a band passes over the faces that miss it at the cost of a comparison.
  faceRows_.clear();
  faceRows_.reserve(faces.faces.size());
  for (const Faces::Face& f : faces.faces) {
    RowSpan span{1.0, 0.0};  // empty
    if (f.count >= 3 && static_cast<size_t>(f.first) + f.count <= faces.corners.size()) {
      const ScreenVertex* c = faces.corners.data() + f.first;
      // A corner that is not a number spoils only the triangles it is in: it is left out of the span.
      double lo = std::numeric_limits<double>::infinity(), hi = -lo;
      for (uint32_t i = 0; i < f.count; ++i) {
        if (c[i].y < lo) lo = c[i].y;
        if (c[i].y > hi) hi = c[i].y;
      }
      if (lo <= hi) span = {std::floor(lo), std::ceil(hi)};
    }
    faceRows_.push_back(span);
  }
  WorkerPool& pool = pool_ ? *pool_ : WorkerPool::Shared();
  const int bands = bands_ > 0 ? std::min(bands_, std::max(h, 1)) : BandsFor(h, pool.lanes());
  if (w <= 0 || h <= 0) return;
  const float far = -std::numeric_limits<float>::infinity();
  pool.Run(bands, [&](int band) {
    // Image rows [top, bottom) of this band; on the screen (y up) rows [h - bottom, h - 1 - top].
    const int top = static_cast<int>(static_cast<int64_t>(h) * band / bands);
    const int bottom = static_cast<int>(static_cast<int64_t>(h) * (band + 1) / bands);
    if (top >= bottom) return;
    out.FillRows(top, bottom, faces.background);
    std::fill(nearness_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(top) * static_cast<size_t>(w)),
              nearness_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(bottom) * static_cast<size_t>(w)), far);
    const double low = h - bottom, high = h - 1 - top;
    for (size_t k = 0; k < faces.faces.size(); ++k) {
      const RowSpan span = faceRows_[k];
      if (span.high < low || span.low > high) continue;
      const Faces::Face& f = faces.faces[k];
      const ScreenVertex* c = faces.corners.data() + f.first;
      for (uint32_t i = 2; i < f.count; ++i) FillTriangle(c[0], c[i - 1], c[i], f.color, out, nearness_, low, high);
    }
  });
}

void SceneRenderer::AddFace(std::initializer_list<uint32_t> corners, const std::vector<uint32_t>* many,
                            const Vec4& color, float bias, bool solid, const Vec3& outward, const Camera& camera) {
  const uint32_t first = static_cast<uint32_t>(indices_.size());
  if (many)
    indices_.insert(indices_.end(), many->begin(), many->end());
  else
    indices_.insert(indices_.end(), corners.begin(), corners.end());
  const uint32_t count = static_cast<uint32_t>(indices_.size()) - first;
  auto drop = [&] { indices_.resize(first); };
  // Newell's normal: stable for any planar polygon.
  Vec3 n(0.f), centroid(0.f);
  float depth = 0.f;
  for (uint32_t i = 0; i < count; ++i) {
    const Vertex& a = vertices_[indices_[first + i]];
    const Vertex& b = vertices_[indices_[first + (i + 1) % count]];
    n += Vec3((a.world.y - b.world.y) * (a.world.z + b.world.z), (a.world.z - b.world.z) * (a.world.x + b.world.x),
              (a.world.x - b.world.x) * (a.world.y + b.world.y));
    centroid += a.world;
    depth += a.screen.z;  // depth is affine in world space: the mean of the corners is the centre's
  }
  if (!(glm::length(n) > 1e-12f)) return drop();
  n = glm::normalize(n);
  centroid /= static_cast<float>(count);
  if (glm::dot(n, outward) < 0) n = -n;
  if (solid) {
    // A closed solid's faces turned away from the camera are behind its front ones.
    const Transform* ct = camera.transform();
    const Vec3 view = camera.orthographic ? ct->forward() : centroid - ct->position();
    if (glm::dot(n, view) >= 0.f) return drop();
  }
  faces_.push_back(Face{first, count, ToRgba8(Shade(color, n)), bias, depth / static_cast<float>(count)});
}

void SceneRenderer::CollectShape(const Shape& shape, const Camera& camera) {
  // The object's transform is affine: its origin and its three axes place every local point.
  const Transform* t = shape.transform();
  const Vec3 origin = t->TransformPoint(Vec3(0.f));
  const Vec3 ax = t->TransformPoint(Math::Right()) - origin;
  const Vec3 ay = t->TransformPoint(Math::Up()) - origin;
  const Vec3 az = t->TransformPoint(Math::Forward()) - origin;
  if (!Finite(origin) || !Finite(ax) || !Finite(ay) || !Finite(az)) return;
  auto vertex = [&](float x, float y, float z) {
    const Vec3 w = origin + ax * x + ay * y + az * z;
    vertices_.push_back(Vertex{w, camera.WorldToScreenPoint(w)});
    return static_cast<uint32_t>(vertices_.size() - 1);
  };
  const Vec3 half = shape.size * 0.5f;
  const Vec4& c = shape.color;
  // Solid faces point away from the centre; flat shapes face their object's up.
  auto solid = [&](std::initializer_list<uint32_t> corners, const std::vector<uint32_t>* many = nullptr) {
    Vec3 mid(0.f);
    size_t n = 0;
    auto add = [&](uint32_t i) {
      mid += vertices_[i].world;
      ++n;
    };
    if (many)
      for (uint32_t i : *many) add(i);
    else
      for (uint32_t i : corners) add(i);
    AddFace(corners, many, c, 0.f, true, mid / static_cast<float>(n) - origin, camera);
  };
  auto flat = [&](float bias) {
    const uint32_t a = vertex(-half.x, 0.f, -half.z), b = vertex(half.x, 0.f, -half.z);
    const uint32_t d = vertex(half.x, 0.f, half.z), e = vertex(-half.x, 0.f, half.z);
    AddFace({a, b, d, e}, nullptr, c, bias, false, ay, camera);
  };

  switch (shape.kind) {
    case ShapeKind::Box: {
      uint32_t v[8];
      for (int i = 0; i < 8; ++i)
        v[i] = vertex(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
      solid({v[0], v[1], v[3], v[2]});  // -z
      solid({v[4], v[5], v[7], v[6]});  // +z
      solid({v[0], v[2], v[6], v[4]});  // -x
      solid({v[1], v[3], v[7], v[5]});  // +x
      solid({v[0], v[1], v[5], v[4]});  // -y
      solid({v[2], v[3], v[7], v[6]});  // +y
      break;
    }
    case ShapeKind::Cylinder: {
      std::vector<uint32_t> bottom, top;
      for (int i = 0; i < kCylinderSegments; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kCylinderSegments;
        bottom.push_back(vertex(half.x * std::cos(a), -half.y, half.z * std::sin(a)));
        top.push_back(vertex(half.x * std::cos(a), half.y, half.z * std::sin(a)));
      }
      for (int i = 0; i < kCylinderSegments; ++i) {
        const int j = (i + 1) % kCylinderSegments;
        solid({bottom[i], bottom[j], top[j], top[i]});
      }
      solid({}, &top);
      solid({}, &bottom);
      break;
    }
    case ShapeKind::Sphere: {
      // Rings between the poles; the pole rows are fans of triangles.
      const uint32_t north = vertex(0.f, half.y, 0.f);
      std::vector<uint32_t> ring;
      for (int s = 1; s < kSphereStacks; ++s) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(s) / kSphereStacks;
        for (int i = 0; i < kSphereSlices; ++i) {
          const float phi = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kSphereSlices;
          ring.push_back(vertex(half.x * std::sin(theta) * std::cos(phi), half.y * std::cos(theta),
                                half.z * std::sin(theta) * std::sin(phi)));
        }
      }
      const uint32_t south = vertex(0.f, -half.y, 0.f);
      auto at = [&](int s, int i) { return ring[static_cast<size_t>((s - 1) * kSphereSlices + (i % kSphereSlices))]; };
      for (int i = 0; i < kSphereSlices; ++i) {
        solid({north, at(1, i + 1), at(1, i)});
        for (int s = 1; s + 1 < kSphereStacks; ++s) solid({at(s, i), at(s, i + 1), at(s + 1, i + 1), at(s + 1, i)});
        solid({at(kSphereStacks - 1, i), at(kSphereStacks - 1, i + 1), south});
      }
      break;
    }
    case ShapeKind::Plane:
      flat(0.f);
      break;
    case ShapeKind::Water:
      flat(kWaterBias);
      break;
    case ShapeKind::PathRibbon:
      flat(kRibbonBias);
      break;
  }
}

void SceneRenderer::Emit(const Face& face, const Camera& camera, Faces& out) {
  const float nearPlane = camera.nearClipPlane, farPlane = camera.farClipPlane;
  clipA_.clear();
  bool inside = true;
  for (uint32_t i = 0; i < face.count; ++i) {
    const Vertex& v = vertices_[indices_[face.first + i]];
    clipA_.push_back(v);
    inside = inside && v.screen.z >= nearPlane && v.screen.z <= farPlane;
  }
  if (!inside) {
    // Cut at the near and far planes; depth is affine in world space, so a cut point is found between
    // world points and projected again.
    auto cut = [&](auto keep, float plane) {
      clipB_.clear();
      for (size_t i = 0; i < clipA_.size(); ++i) {
        const Vertex& a = clipA_[i];
        const Vertex& b = clipA_[(i + 1) % clipA_.size()];
        const bool ina = keep(a.screen.z), inb = keep(b.screen.z);
        if (ina) clipB_.push_back(a);
        if (ina != inb) {
          const float k = (plane - a.screen.z) / (b.screen.z - a.screen.z);
          const Vec3 w = a.world + (b.world - a.world) * k;
          Vec3 s = camera.WorldToScreenPoint(w);
          s.z = plane;
          clipB_.push_back(Vertex{w, s});
        }
      }
      clipA_.swap(clipB_);
    };
    cut([nearPlane](float z) { return z >= nearPlane; }, nearPlane);
    cut([farPlane](float z) { return z <= farPlane; }, farPlane);
    if (clipA_.size() < 3) return;
  }
  // The lift toward the camera must keep nearness linear across the screen: an offset of depth for
  // the orthographic camera, a relative one (as much as the offset at 100 units away) for perspective.
  const double lift = 1.0 + face.depthBias * kPerspectiveLiftPerUnit;
  auto screen = [&](const Vertex& v) {
    const double z = v.screen.z;
    return ScreenVertex{v.screen.x, v.screen.y, camera.orthographic ? face.depthBias - z : lift / std::max(z, 1e-6)};
  };
  const auto first = static_cast<uint32_t>(out.corners.size());
  for (const Vertex& v : clipA_) out.corners.push_back(screen(v));
  out.faces.push_back(Faces::Face{first, static_cast<uint32_t>(clipA_.size()), face.color});
}

}  // namespace cretacea
