// Draw-list triangles to pixels: whole-number coverage with the top-left rule, exact spans per row,
// interpolated colours and texture coordinates, bilinear texels, "over" blending with straight alpha.
#include "platform/window/UiRasterizer.h"

#include "platform/log/Log.h"
#include "platform/thread/WorkerPool.h"
#include "platform/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cretacea {
namespace {

constexpr int64_t kOne = int64_t{1} << UiRasterizer::kSubpixelBits;
constexpr int64_t kHalf = kOne / 2;

struct Fixed {
  int64_t x = 0, y = 0;
  const UiVertex* v = nullptr;
};

int64_t Snap(float p) {
  const float c = std::clamp(p, -UiRasterizer::kMaxCoordinate, UiRasterizer::kMaxCoordinate);
  return std::llround(static_cast<double>(c) * static_cast<double>(kOne));
}

// Twice the signed area of (a, b, p); positive when p lies on the inner side of a->b for a triangle
// wound clockwise on the screen (y down).
int64_t Edge(const Fixed& a, const Fixed& b, int64_t px, int64_t py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// A centre exactly on the edge a->b is inside when the edge is a top edge (level, the triangle below
// it) or a left edge (going up). Of the two triangles that share an edge, exactly one owns it.
bool Owns(const Fixed& a, const Fixed& b) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  return dy < 0 || (dy == 0 && dx > 0);
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  const int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }  // d > 0

// Pixel column (or row) whose centre is the first at or after the fixed-point position.
int64_t FirstCentreAtOrAfter(int64_t p) { return CeilDiv(p - kHalf, kOne); }
int64_t LastCentreAtOrBefore(int64_t p) { return FloorDiv(p - kHalf, kOne); }

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f) + 0.5f); }

struct Texel {
  float r = 0, g = 0, b = 0, a = 0;  // 0..255, straight alpha
};

// The texture's two rows round v and the weight between them: the same for a whole row of pixels
// when v does not change along the row (every quad that is not turned).
struct TexelRows {
  bool finite = false;
  float wy = 0, upperWeight = 0;  // weights of the lower row and of the upper one (1 - wy)
  const uint8_t* upper = nullptr;
  const uint8_t* lower = nullptr;
};

[[gnu::always_inline]] inline TexelRows RowsAt(const UiTexture& t, float v) {
  TexelRows r;
  const float fy = v * static_cast<float>(t.height) - 0.5f;
  if (!std::isfinite(fy)) return r;
  const float by = std::floor(fy);
  r.finite = true;
  r.wy = fy - by;
  r.upperWeight = 1 - r.wy;
  const int maxY = t.height - 1;
  const int iy = static_cast<int>(std::clamp(by, -1.f, static_cast<float>(maxY)));
  const size_t stride = static_cast<size_t>(t.width) * 4;
  r.upper = t.rgba.data() + static_cast<size_t>(std::max(iy, 0)) * stride;
  r.lower = t.rgba.data() + static_cast<size_t>(std::min(iy + 1, maxY)) * stride;
  return r;
}

// Bilinear between the four texels round (u, v), each weighted by its alpha; clamped at the edges.
[[gnu::always_inline]] inline Texel Bilinear(const UiTexture& t, float u, const TexelRows& rows) {
  const float fx = u * static_cast<float>(t.width) - 0.5f;
  if (!std::isfinite(fx) || !rows.finite) return {};
  const float bx = std::floor(fx);
  const float wx = fx - bx;
  const int maxX = t.width - 1;
  const int ix = static_cast<int>(std::clamp(bx, -1.f, static_cast<float>(maxX)));
  // The four texels round the point: left and right on the upper and the lower row.
  const size_t x0 = static_cast<size_t>(std::max(ix, 0)) * 4, x1 = static_cast<size_t>(std::min(ix + 1, maxX)) * 4;
  const uint8_t* p[4] = {rows.upper + x0, rows.upper + x1, rows.lower + x0, rows.lower + x1};
  if ((p[0][3] | p[1][3] | p[2][3] | p[3][3]) == 0) return {};  // all clear (round a glyph)
  const float wy = rows.wy, up = rows.upperWeight;
  const float w[4] = {(1 - wx) * up, wx * up, (1 - wx) * wy, wx * wy};
  Texel out;
  if ((p[0][3] & p[1][3] & p[2][3] & p[3][3]) == 255) {
    // All opaque (inside a sprite): a plain weighted mean.
    for (int k = 0; k < 4; ++k) {
      out.r += w[k] * p[k][0];
      out.g += w[k] * p[k][1];
      out.b += w[k] * p[k][2];
    }
    out.a = 255.f;
    return out;
  }
  for (int k = 0; k < 4; ++k) {
    const float wa = w[k] * p[k][3];
    out.r += wa * p[k][0];
    out.g += wa * p[k][1];
    out.b += wa * p[k][2];
    out.a += wa;
  }
  if (out.a <= 0.f) return {};
  const float inv = 1.f / out.a;
  out.r *= inv;
  out.g *= inv;
  out.b *= inv;
  return out;
}

}  // namespace

Rgba8 UiRasterizer::Sample(const UiTexture& t, float u, float v) {
  if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4)
    return {0, 0, 0, 0};
  const Texel x = Bilinear(t, u, RowsAt(t, v));
  return {ToByte(x.r), ToByte(x.g), ToByte(x.b), ToByte(x.a)};
}

bool UiRasterizer::Known(const UiDrawList& list, const UiDrawCmd& cmd, const UiTexture*& texture) {
  texture = nullptr;
  if (static_cast<size_t>(cmd.firstIndex) + cmd.indexCount > list.indices.size()) {
    if (!warnedIndices_) Log::Warning("Interface: a draw command reads past its index list; it is left out");
    warnedIndices_ = true;
    return false;
  }
  if (cmd.texture == kWhiteTexture) return true;  // plain colour
  const UiTexture* t = UiTextures::Get(cmd.texture);
  const bool ok = t && t->width > 0 && t->height > 0 &&
                  t->rgba.size() == static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4;
  if (!ok) {
    if (std::find(warnedTextures_.begin(), warnedTextures_.end(), cmd.texture) == warnedTextures_.end()) {
      Log::Warning("Interface: texture {} is unknown or damaged; what is drawn with it is left out", cmd.texture);
      warnedTextures_.push_back(cmd.texture);
    }
    return false;
  }
  texture = t;
  return true;
}

UiRasterizer::Stats UiRasterizer::Draw(const UiDrawList& list, PixelBuffer& out) {
  Stats stats;
  if (out.empty()) return stats;
  // First, on this thread, what each command draws with and where (with the log lines for bad data);
  // then the triangles, band by band on the pool, every band in the list's order.
  jobs_.clear();
  for (const UiDrawCmd& cmd : list.commands) {
    const UiTexture* texture = nullptr;
    if (!Known(list, cmd, texture)) {
      ++stats.skipped;
      continue;
    }
    Target target{out.data(), out.width(), 0, 0, out.width() - 1, out.height() - 1};
    if (cmd.clipped) {
      target.x0 = std::max(target.x0, cmd.clip.x);
      target.y0 = std::max(target.y0, cmd.clip.y);
      target.x1 = std::min(target.x1, cmd.clip.x + cmd.clip.w - 1);
      target.y1 = std::min(target.y1, cmd.clip.y + cmd.clip.h - 1);
    }
    ++stats.commands;
    if (target.x0 > target.x1 || target.y0 > target.y1) continue;
    const uint32_t end = cmd.firstIndex + cmd.indexCount;
    for (uint32_t i = cmd.firstIndex; i + 2 < end; i += 3) {
      const uint32_t a = list.indices[i], b = list.indices[i + 1], c = list.indices[i + 2];
      if (a >= list.vertices.size() || b >= list.vertices.size() || c >= list.vertices.size()) {
        if (!warnedIndices_) Log::Warning("Interface: a triangle names a vertex past the list; it is left out");
        warnedIndices_ = true;
        continue;
      }
      const UiVertex *va = &list.vertices[a], *vb = &list.vertices[b], *vc = &list.vertices[c];
      // The rows whose centres the triangle's box holds, inside the target: a band outside them
      // passes the triangle over without setting it up.
      int64_t rowLow = 1, rowHigh = 0;
      if (std::isfinite(va->pos.y) && std::isfinite(vb->pos.y) && std::isfinite(vc->pos.y)) {
        const int64_t ya = Snap(va->pos.y), yb = Snap(vb->pos.y), yc = Snap(vc->pos.y);
        rowLow = std::max<int64_t>(target.y0, FirstCentreAtOrAfter(std::min({ya, yb, yc})));
        rowHigh = std::min<int64_t>(target.y1, LastCentreAtOrBefore(std::max({ya, yb, yc})));
      }
      if (rowLow > rowHigh) continue;
      jobs_.push_back(Job{va, vb, vc, texture, target, static_cast<int>(rowLow), static_cast<int>(rowHigh)});
    }
  }
  if (jobs_.empty()) return stats;
  drew_.reset(new std::atomic<bool>[jobs_.size()]);
  for (size_t k = 0; k < jobs_.size(); ++k) drew_[k].store(false, std::memory_order_relaxed);
  WorkerPool& pool = pool_ ? *pool_ : WorkerPool::Shared();
  const int h = out.height();
  const int bands = bands_ > 0 ? std::min(bands_, h) : SceneRenderer::BandsFor(h, pool.lanes());
  pool.Run(bands, [&](int band) {
    const int top = static_cast<int>(static_cast<int64_t>(h) * band / bands);
    const int bottom = static_cast<int>(static_cast<int64_t>(h) * (band + 1) / bands);
    for (size_t k = 0; k < jobs_.size(); ++k) {
      const Job& j = jobs_[k];
      if (j.rowHigh < top || j.rowLow >= bottom) continue;
      if (FillTriangle(*j.a, *j.b, *j.c, j.texture, j.target, top, bottom - 1))
        drew_[k].store(true, std::memory_order_relaxed);
    }
  });
  for (size_t k = 0; k < jobs_.size(); ++k) stats.triangles += drew_[k].load(std::memory_order_relaxed) ? 1 : 0;
  return stats;
}

bool UiRasterizer::FillTriangle(const UiVertex& va, const UiVertex& vb, const UiVertex& vc, const UiTexture* texture,
                                const Target& target, int bandTop, int bandBottom) {
  for (const UiVertex* v : {&va, &vb, &vc})
    if (!std::isfinite(v->pos.x) || !std::isfinite(v->pos.y)) return false;
  // Invisible everywhere (a faded-out panel, a clear tap blocker): the colour's alpha multiplies.
  if (va.color.a == 0 && vb.color.a == 0 && vc.color.a == 0) return false;
  Fixed p0{Snap(va.pos.x), Snap(va.pos.y), &va};
  Fixed p1{Snap(vb.pos.x), Snap(vb.pos.y), &vb};
  Fixed p2{Snap(vc.pos.x), Snap(vc.pos.y), &vc};
  int64_t area = Edge(p0, p1, p2.x, p2.y);
  if (area == 0) return false;
  if (area < 0) {
    std::swap(p1, p2);
    area = -area;
  }
  // The pixels whose centres the triangle's box holds, inside the target.
  const int64_t bx0 = std::max<int64_t>(target.x0, FirstCentreAtOrAfter(std::min({p0.x, p1.x, p2.x})));
  const int64_t bx1 = std::min<int64_t>(target.x1, LastCentreAtOrBefore(std::max({p0.x, p1.x, p2.x})));
  const int64_t by0 = std::max<int64_t>(target.y0, FirstCentreAtOrAfter(std::min({p0.y, p1.y, p2.y})));
  const int64_t by1 = std::min<int64_t>(target.y1, LastCentreAtOrBefore(std::max({p0.y, p1.y, p2.y})));
  if (bx0 > bx1 || by0 > by1) return false;
  // The band's rows of the box; everything below is still measured from the box's first row, so the
  // values on a row are the same whichever band draws it.
  const int64_t rowFrom = std::max<int64_t>(by0, bandTop), rowTo = std::min<int64_t>(by1, bandBottom);
  if (rowFrom > rowTo) return false;

  // Edge i is the one facing corner i; its value over the area is corner i's weight.
  const Fixed* from[3] = {&p1, &p2, &p0};
  const Fixed* to[3] = {&p2, &p0, &p1};
  int64_t bias[3], stepX[3], stepY[3], rowValue[3];
  const int64_t cx0 = bx0 * kOne + kHalf, cy0 = by0 * kOne + kHalf;
  for (int i = 0; i < 3; ++i) {
    bias[i] = Owns(*from[i], *to[i]) ? 0 : -1;
    stepX[i] = -(to[i]->y - from[i]->y) * kOne;
    stepY[i] = (to[i]->x - from[i]->x) * kOne;
    rowValue[i] = Edge(*from[i], *to[i], cx0, cy0);
  }

  // Colours and texture coordinates as planes over the screen: value = base + dx * px + dy * py from
  // the corner weights.
  const double inverseArea = 1.0 / static_cast<double>(area);
  const UiVertex* v[3] = {p0.v, p1.v, p2.v};
  float attr[3][6];
  for (int k = 0; k < 3; ++k) {
    const UiVertex& x = *v[k];
    attr[k][0] = x.color.r;
    attr[k][1] = x.color.g;
    attr[k][2] = x.color.b;
    attr[k][3] = x.color.a;
    attr[k][4] = x.uv.x;
    attr[k][5] = x.uv.y;
  }
  const bool flat = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
  const int count = texture ? 6 : 4;
  float perX[6] = {}, perY[6] = {}, atStart[6] = {};
  {
    // Weights of corners 1 and 2 at the first centre and their growth per pixel.
    const double w1 = static_cast<double>(rowValue[1]) * inverseArea, w2 = static_cast<double>(rowValue[2]) * inverseArea;
    const double w1x = static_cast<double>(stepX[1]) * inverseArea, w2x = static_cast<double>(stepX[2]) * inverseArea;
    const double w1y = static_cast<double>(stepY[1]) * inverseArea, w2y = static_cast<double>(stepY[2]) * inverseArea;
    for (int a = 0; a < count; ++a) {
      const double d1 = attr[1][a] - attr[0][a], d2 = attr[2][a] - attr[0][a];
      atStart[a] = static_cast<float>(attr[0][a] + d1 * w1 + d2 * w2);
      perX[a] = static_cast<float>(d1 * w1x + d2 * w2x);
      perY[a] = static_cast<float>(d1 * w1y + d2 * w2y);
    }
  }
  const Rgba8 flatColor = v[0]->color;
  uint32_t packedFlat;
  std::memcpy(&packedFlat, &flatColor, 4);

  bool drew = false;
  const int64_t width = bx1 - bx0;
  for (int i = 0; i < 3; ++i) rowValue[i] += stepY[i] * (rowFrom - by0);
  for (int64_t py = rowFrom; py <= rowTo; ++py) {
    // The exact span of centres inside all three edges on this row.
    int64_t lo = 0, hi = width;
    for (int i = 0; i < 3 && lo <= hi; ++i) {
      const int64_t e = rowValue[i] + bias[i];
      if (stepX[i] > 0) {
        lo = std::max(lo, CeilDiv(-e, stepX[i]));
      } else if (stepX[i] < 0) {
        hi = std::min(hi, FloorDiv(e, -stepX[i]));
      } else if (e < 0) {
        hi = -1;
      }
    }
    for (int i = 0; i < 3; ++i) rowValue[i] += stepY[i];
    if (lo > hi) continue;
    drew = true;
    const int x0 = static_cast<int>(bx0 + lo), x1 = static_cast<int>(bx0 + hi);
    uint8_t* pixel = target.pixels + (static_cast<size_t>(py) * static_cast<size_t>(target.width) + static_cast<size_t>(x0)) * 4;
    if (flat && !texture) {
      if (flatColor.a == 255) {
        for (int px = x0; px <= x1; ++px, pixel += 4) std::memcpy(pixel, &packedFlat, 4);
      } else {
        for (int px = x0; px <= x1; ++px, pixel += 4) PixelBuffer::BlendOver(pixel, flatColor);
      }
      continue;
    }
    const auto dy = static_cast<float>(py - by0);
    float value[6];
    for (int a = 0; a < count; ++a) value[a] = atStart[a] + perY[a] * dy + perX[a] * static_cast<float>(lo);
    constexpr float kByte = 1.f / 255.f;
    // Texture rows found once for the row when v stays the same along it.
    const bool levelV = texture && perX[5] == 0.f;
    TexelRows rows;
    if (levelV) rows = RowsAt(*texture, value[5]);
    for (int px = x0; px <= x1; ++px, pixel += 4) {
      if (texture) {
        if (!levelV) rows = RowsAt(*texture, value[5]);
        const Texel t = Bilinear(*texture, value[4], rows);
        PixelBuffer::BlendOver(pixel, Rgba8{ToByte(t.r * value[0] * kByte), ToByte(t.g * value[1] * kByte),
                                ToByte(t.b * value[2] * kByte), ToByte(t.a * value[3] * kByte)});
      } else {
        PixelBuffer::BlendOver(pixel, Rgba8{ToByte(value[0]), ToByte(value[1]), ToByte(value[2]), ToByte(value[3])});
      }
      for (int a = 0; a < count; ++a) value[a] += perX[a];
    }
  }
  return drew;
}

}  // namespace cretacea
