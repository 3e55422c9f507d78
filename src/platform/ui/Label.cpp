// Labels: markup parsed into runs, laid out through the current text engine (cached), drawn as glyph
// quads and inline sprites placed in the rectangle by the alignment.
#include "platform/ui/Label.h"

#include "platform/camera/Screen.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace cretacea {
namespace {

// Factor between auto-size attempts. From 40 px it tries 36, 32.4, 29.2, 26.2, 23.6, 21.3 and then
// the floor of 20, so a label costs at most seven extra layouts.
constexpr float kAutoSizeStep = 0.9f;

}  // namespace

// Nothing is laid out here; the next Ensure sees that the text differs from the cached key.
void Label::SetText(std::string text) { text_ = std::move(text); }

// Before the first layout there is no pixel scale to read, so the root canvas's scale factor
// stands in, or 1 without a canvas.
float Label::PixelsPerUnit() const {
  const RectTransform* rt = rectTransform();
  if (rt && rt->layoutStamp() != 0) return rt->pixelScale().y;
  if (const Canvas* c = rt ? rt->rootCanvas() : nullptr) return c->scaleFactor();
  return 1.f;
}

const Label::Cache& Label::Ensure(bool wrapped) const {
  Cache& cache = wrapped ? wrapped_ : preferred_;
  const RectTransform* rt = rectTransform();
  const float ppu = rt && rt->layoutStamp() != 0 ? rt->pixelScale().y : PixelsPerUnit();
  const float px = fontSize * ppu;
  // The one-line cache is keyed with zero size, left alignment and no wrap or fit, so resizing or
  // realigning the label redoes only the wrapped layout.
  const Vec2 size = wrapped && rt ? rt->screenRect().size() : Vec2(0.f);
  const TextAlign a = wrapped ? align : TextAlign::Left;
  const bool w = wrapped && wrap;
  const bool fit = wrapped && autoSize;
  const uint64_t engine = TextEngine::generation();
  const std::string& language = Localization::CurrentLanguage();
  const Key& k = cache.key;
  // Compared field by field with the stored key, so an unchanged label copies no strings. A new
  // field in Key has to be added both here and to the assignments below, or a change in it would
  // go unnoticed. The generations are included because the cached glyphs hold texture references
  // and coordinates.
  if (cache.valid && k.fontPixels == px && k.width == size.x && k.height == size.y && k.align == a && k.wrap == w &&
      k.autoSize == fit && k.bold == bold && k.engine == engine && k.textures == UiTextures::generation() &&
      k.text == text_ && k.language == language)
    return cache;
  Key key;
  key.text = text_;
  key.language = language;
  key.fontPixels = px;
  key.width = size.x;
  key.height = size.y;
  key.align = a;
  key.wrap = w;
  key.bold = bold;
  key.autoSize = fit;
  key.engine = engine;
  key.textures = UiTextures::generation();
  Refresh(cache, std::move(key));
  return cache;
}

void Label::Refresh(Cache& cache, Key key) const {
  // Must come before the key is moved in, since it compares the old text with the new. A change of
  // size, language or engine alone reuses the parsed markup.
  if (!cache.valid || cache.key.text != key.text) cache.rich = RichText::Parse(key.text);
  cache.key = std::move(key);
  cache.valid = true;
  const Key& k = cache.key;
  TextLayoutRequest req;
  req.runs = cache.rich.runs;
  req.language = k.language;
  req.maxWidth = k.width;
  req.wrap = k.wrap;
  req.align = k.align;
  req.bold = k.bold;
  float px = k.fontPixels;
  req.fontSize = px;
  // The engine is looked up only here, when the text is laid out again.
  TextEngine& engine = TextEngine::Current();
  cache.layout = engine.Layout(req);
  if (k.autoSize) {
    const float floor = k.fontPixels * 0.5f;
    // The small tolerance keeps rounding from forcing a needless shrink. Width is tested only
    // without wrapping, where lines aren't broken to fit.
    auto fits = [&](const TextLayout& l) {
      return l.height <= k.height + 1e-3f && (k.wrap || l.width <= k.width + 1e-3f);
    };
    // Stops at the first size that fits, or at half the requested size, where the text may still
    // overflow.
    while (!fits(cache.layout) && px > floor) {
      px = std::max(floor, px * kAutoSizeStep);
      req.fontSize = px;
      cache.layout = engine.Layout(req);
    }
  }
  cache.fontPixels = px;
}

const TextLayout& Label::layout() const { return Ensure(true).layout; }

float Label::shownFontPixels() const { return Ensure(true).fontPixels; }

float Label::preferredWidth() const {
  const float ppu = PixelsPerUnit();
  // The layout is in pixels, so it is divided back to canvas units: 300 px at 2 pixels per unit
  // returns 150.
  return ppu > 0.f ? Ensure(false).layout.width / ppu : 0.f;
}

float Label::preferredHeight() const {
  const float ppu = PixelsPerUnit();
  const RectTransform* rt = rectTransform();
  // A wrapping label reports its height at the rectangle's current width, including any auto-size
  // shrinking. Until the rectangle is laid out, the unwrapped layout answers instead.
  if (wrap && rt && rt->layoutStamp() != 0) return ppu > 0.f ? layout().height / ppu : 0.f;
  return ppu > 0.f ? Ensure(false).layout.height / ppu : 0.f;
}

int Label::missingGlyphs() const { return layout().missing; }

namespace {

// Where the layout's top-left corner lands in draw-list pixels.
Vec2 LayoutOrigin(const UiRect& r, const TextLayout& l, float maxWidth, TextAlign align, VerticalAlign valign) {
  const float top = static_cast<float>(Screen::height()) - r.max.y;
  const Vec2 size = r.size();
  float x = r.min.x;
  if (maxWidth <= 0.f) {  // no width to align in: align on the rectangle's edge or centre
    if (align == TextAlign::Center) x += (size.x - l.width) * 0.5f;
    if (align == TextAlign::Right) x += size.x - l.width;
  }
  float y = top;
  // Text taller than the rectangle spills equally past both edges: 140 px in 100 px starts 20 px
  // above the top.
  if (valign == VerticalAlign::Middle) y += (size.y - l.height) * 0.5f;
  if (valign == VerticalAlign::Bottom) y += size.y - l.height;
  return Vec2(x, y);
}

}  // namespace

std::string Label::LinkAt(Vec2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  // Has to run before `wrapped_` is read below, because it brings the runs, links and key up to
  // date with the text.
  const TextLayout& l = layout();
  if (wrapped_.rich.links.empty() || l.lineHeight <= 0.f) return {};
  const Vec2 o = LayoutOrigin(rt->screenRect(), l, wrapped_.key.width, align, verticalAlign);
  const Vec2 p = Graphic::ToListPoint(screenPoint) - o;
  const float line = std::floor(p.y / l.lineHeight);
  for (const PlacedGlyph& g : l.glyphs) {
    if (p.x < g.min.x || p.x > g.max.x) continue;
    // A glyph's row comes from its vertical centre, so the full line height is tappable, not just
    // the ink. With a line height of 40, a glyph from 46 to 70 has its centre at 58, row 1, and a
    // tap at y 75 is in row 1 too.
    if (std::floor((g.min.y + g.max.y) * 0.5f / l.lineHeight) != line) continue;
    const int link = wrapped_.rich.runs[static_cast<size_t>(g.run)].link;
    if (link >= 0) return wrapped_.rich.links[static_cast<size_t>(link)];
  }
  return {};
}

void Label::Draw(UiDrawList& out, float groupAlpha) const {
  const RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  Vec4 base = color * stateTint;
  base.w *= groupAlpha;
  // A fully faded label leaves here, before any layout work is done.
  if (base.w <= 0.f) return;
  const TextLayout& l = layout();
  const Vec2 o = LayoutOrigin(rt->screenRect(), l, wrapped_.key.width, align, verticalAlign);
  const auto& colored = wrapped_.rich.colored;
  for (const PlacedGlyph& g : l.glyphs) {
    const Vec2 min = o + g.min, max = o + g.max;
    if (g.sprite >= 0) {
      const Sprite* s = Sprites::InlineSprite(g.sprite);
      if (!s) continue;
      out.UseTexture(s->texture);
      // Inline icons keep their own colours and take only the label's alpha, so they fade along
      // with the text.
      out.AddRect(min, max, s->uvMin, s->uvMax, ToRgba8(Vec4(1.f, 1.f, 1.f, base.w)));
      continue;
    }
    const auto run = static_cast<size_t>(g.run);
    const Vec4 glyph(g.color.r / 255.f, g.color.g / 255.f, g.color.b / 255.f, g.color.a / 255.f);
    Vec4 c;
    // Colour glyphs ignore the label's colour, and runs flagged in `colored` keep the glyph's
    // colour instead of being multiplied by it. Both still take the label's alpha; other glyphs
    // are multiplied by the full tinted colour.
    if (g.colorGlyph)
      c = Vec4(1.f, 1.f, 1.f, base.w);
    else if (run < colored.size() && colored[run])
      c = glyph * Vec4(1.f, 1.f, 1.f, base.w);
    else
      c = glyph * base;
    out.UseTexture(g.texture);
    out.AddRect(min, max, g.uvMin, g.uvMax, ToRgba8(c));
  }
}

}  // namespace cretacea
