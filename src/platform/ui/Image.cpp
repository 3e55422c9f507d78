// Images: simple, nine-slice and filled (bars and the radial timer) quads in the widget's rectangle.
#include "platform/ui/Image.h"

#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

constexpr float kTau = 6.28318530717958647692f;

// A point of the rectangle from its normalised position (0..1 each way, y up) to draw-list pixels.
struct Frame {
  Vec2 min{0.f}, size{0.f};  // screen pixels, y up
  Vec2 uvMin{0.f}, uvMax{1.f};
  Vec2 Point(Vec2 n) const { return Graphic::ToListPoint(min + n * size); }
  // Sprite rows run top-down: v grows downwards, n.y upwards.
  Vec2 Uv(Vec2 n) const { return Vec2(uvMin.x + n.x * (uvMax.x - uvMin.x), uvMax.y - n.y * (uvMax.y - uvMin.y)); }
  void Quad(UiDrawList& out, Vec2 n0, Vec2 n1, Rgba8 c) const {
    // n0 bottom-left, n1 top-right (y up) -> list rect top-left .. bottom-right
    out.AddRect(Point(Vec2(n0.x, n1.y)), Point(Vec2(n1.x, n0.y)), Uv(Vec2(n0.x, n1.y)), Uv(Vec2(n1.x, n0.y)), c);
  }
};

}  // namespace

void Image::SetSprite(std::string name) {
  sprite_ = std::move(name);
  warnedSprite_ = false;
  if (!sprite_.empty() && !Sprites::Find(sprite_)) {
    Log::Warning("Image on \"{}\": no sprite \"{}\"; it draws its plain colour", this->name(), sprite_);
    warnedSprite_ = true;
  }
}

void Image::SetFillAmount(float f) { fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.f, 1.f) : 0.f; }

void Image::SetNativeSize() {
  const Sprite* s = sprite_.empty() ? nullptr : Sprites::Find(sprite_);
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  rt->anchorMax = rt->anchorMin;
  rt->SetSizeDelta(s->size);
}

std::vector<Vec2> Image::RadialFan(float fill, bool clockwise) {
  std::vector<Vec2> pts;
  fill = std::clamp(fill, 0.f, 1.f);
  if (fill <= 0.f) return pts;
  const float dir = clockwise ? 1.f : -1.f;
  // Rim point at a share of the turn: along (sin, cos) to the square's edge.
  auto rim = [dir](float share) {
    const float a = share * kTau;
    Vec2 d(dir * std::sin(a), std::cos(a));
    // Exact at the edge middles and corners, where the fill shares are round.
    const float eighths = share * 8.f;
    if (std::abs(eighths - std::round(eighths)) < 1e-6f) {
      static const Vec2 kRim[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
      Vec2 r = kRim[static_cast<int>(std::lround(eighths)) % 8];
      return Vec2(dir * r.x, r.y);
    }
    return d / std::max(std::abs(d.x), std::abs(d.y));
  };
  pts.push_back(Vec2(0.f));
  pts.push_back(rim(0.f));
  for (int k = 1; k < 8; k += 2) {  // the corners at 1/8, 3/8, 5/8, 7/8
    const float share = static_cast<float>(k) / 8.f;
    if (share < fill) pts.push_back(rim(share));
  }
  pts.push_back(rim(fill));
  return pts;
}

void Image::Draw(UiDrawList& out, float groupAlpha) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const UiRect& r = rt->screenRect();
  const Rgba8 c = DrawColor(groupAlpha);
  if (c.a == 0) return;
  const Sprite* sprite = sprite_.empty() ? nullptr : Sprites::Find(sprite_);
  if (!sprite && !sprite_.empty() && !warnedSprite_) {
    Log::Warning("Image on \"{}\": no sprite \"{}\"; it draws its plain colour", name(), sprite_);
    warnedSprite_ = true;
  }
  Frame f;
  f.min = r.min;
  f.size = r.size();
  if (sprite) {
    f.uvMin = sprite->uvMin;
    f.uvMax = sprite->uvMax;
  }
  if (f.size.x <= 0.f || f.size.y <= 0.f) return;
  out.UseTexture(sprite ? sprite->texture : kWhiteTexture);

  if (preserveAspect && sprite && sprite->size.x > 0.f && sprite->size.y > 0.f && type != ImageType::Sliced) {
    const float aspect = sprite->size.x / sprite->size.y;
    Vec2 fit = f.size;
    if (fit.x / fit.y > aspect)
      fit.x = fit.y * aspect;
    else
      fit.y = fit.x / aspect;
    f.min += (f.size - fit) * rt->pivot;
    f.size = fit;
  }

  if (type == ImageType::Simple || (type == ImageType::Sliced && !sprite)) {
    f.Quad(out, Vec2(0.f), Vec2(1.f), c);
    return;
  }
  const bool bordered = sprite && (sprite->border.x > 0.f || sprite->border.y > 0.f || sprite->border.z > 0.f ||
                                    sprite->border.w > 0.f);
  // The nine patches of a bordered sprite, cut at `clip` (the share of the rectangle from its left and
  // bottom that is drawn): a bar filled with a rounded sprite keeps its rounded end instead of drawing
  // the whole sprite squeezed into the rectangle.
  auto sliced = [&](Vec2 clip) {
    // Borders keep their size in canvas units (one sprite pixel = one unit); a rectangle smaller than
    // its borders shrinks them in proportion.
    const Vec2 px = rt->pixelScale();
    const Vec4 b = sprite->border;
    Vec2 lo(b.x * px.x, b.y * px.y), hi(b.z * px.x, b.w * px.y);
    for (int axis = 0; axis < 2; ++axis) {
      const float total = lo[axis] + hi[axis];
      if (total > f.size[axis] && total > 0.f) {
        lo[axis] *= f.size[axis] / total;
        hi[axis] *= f.size[axis] / total;
      }
    }
    const Vec2 ssz = glm::max(sprite->size, Vec2(1.f));
    const float xs[4] = {0.f, lo.x / f.size.x, 1.f - hi.x / f.size.x, 1.f};
    const float ys[4] = {0.f, lo.y / f.size.y, 1.f - hi.y / f.size.y, 1.f};
    const float us[4] = {0.f, b.x / ssz.x, 1.f - b.z / ssz.x, 1.f};
    const float vs[4] = {0.f, b.y / ssz.y, 1.f - b.w / ssz.y, 1.f};
    // Where a patch is cut, its texture is cut in the same share.
    auto cut = [](const float* pos, const float* tex, int k, float limit, float& p1, float& t1) {
      p1 = std::min(pos[k + 1], limit);
      t1 = tex[k] + (tex[k + 1] - tex[k]) * (p1 - pos[k]) / (pos[k + 1] - pos[k]);
    };
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j] || xs[i] >= clip.x || ys[j] >= clip.y) continue;
        float x1 = 0.f, u1 = 0.f, y1 = 0.f, v1 = 0.f;
        cut(xs, us, i, clip.x, x1, u1);
        cut(ys, vs, j, clip.y, y1, v1);
        const Vec2 p0 = f.Point(Vec2(xs[i], y1)), p1 = f.Point(Vec2(x1, ys[j]));
        const Vec2 t0 = f.Uv(Vec2(us[i], v1)), t1 = f.Uv(Vec2(u1, vs[j]));
        out.AddRect(p0, p1, t0, t1, c);
      }
  };
  if (type == ImageType::Sliced) {
    sliced(Vec2(1.f));
    return;
  }
  // Filled.
  const float fill = fillAmount_;
  if (fill <= 0.f) return;
  if (fillMethod == FillMethod::Horizontal) {
    if (bordered)
      sliced(Vec2(fill, 1.f));
    else
      f.Quad(out, Vec2(0.f), Vec2(fill, 1.f), c);
  } else if (fillMethod == FillMethod::Vertical) {
    if (bordered)
      sliced(Vec2(1.f, fill));
    else
      f.Quad(out, Vec2(0.f), Vec2(1.f, fill), c);
  } else {
    const std::vector<Vec2> fan = RadialFan(fill, fillClockwise);
    std::vector<UiVertex> verts;
    verts.reserve(fan.size());
    for (const Vec2& p : fan) {
      const Vec2 n = p * 0.5f + Vec2(0.5f);
      verts.push_back(UiVertex{f.Point(n), f.Uv(n), c});
    }
    std::vector<uint32_t> idx;
    for (uint32_t k = 1; k + 1 < verts.size(); ++k) idx.insert(idx.end(), {0u, k, k + 1});
    out.AddTriangles(verts, idx);
  }
}

}  // namespace cretacea
