// Glyph packing on shelves: a row per glyph height band, a new page when a page is full.
#include "platform/text/GlyphAtlas.h"

#include "platform/log/Log.h"
#include "platform/text/FontFace.h"

#include <algorithm>

namespace cretacea {
namespace {

// Finds or makes the atlas entry for a glyph: Get looks up a packed key, and on a miss rasterizes
// the glyph, has Allocate find a spot, copies the texels in and caches the result. Writing only
// marks a page dirty; Commit then touches those textures and records their new revisions.
// Revalidate compares the recorded revisions with the live ones and empties the atlas on a
// mismatch, so returned references last only until then.
constexpr int kPadding = 1;  // transparent texels between glyphs so filtering never bleeds

// Twelve bits of face, twenty of pixel size and thirty-two of glyph, without overlap. Keys are
// distinct only while face ids stay below 4096.
uint64_t Key(int face, uint32_t glyph, int pixelSize) {
  return (static_cast<uint64_t>(face & 0xFFF) << 52) | (static_cast<uint64_t>(pixelSize & 0xFFFFF) << 32) |
         glyph;
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, uint32_t glyph, int pixelSize) {
  const uint64_t key = Key(face.id(), glyph, pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  AtlasGlyph entry;
  GlyphBitmap bm;
  if (face.Rasterize(glyph, pixelSize, bm) && bm.width > 0 && bm.height > 0) {
    int pageIndex = 0, x = 0, y = 0;
    // The padding lies right of and below the bitmap: a 10 x 12 glyph takes 11 x 13 texels, while
    // its UVs cover only 10 x 12.
    if (Allocate(bm.width + kPadding, bm.height + kPadding, pageIndex, x, y)) {
      Page& page = pages_[static_cast<size_t>(pageIndex)];
      UiTexture* tex = UiTextures::Get(page.texture);
      for (int row = 0; tex != nullptr && row < bm.height; ++row) {
        uint8_t* dst = tex->rgba.data() + (static_cast<size_t>(y + row) * pageSize_ + x) * 4;
        if (bm.color) {
          const uint8_t* src = bm.pixels.data() + static_cast<size_t>(row) * bm.width * 4;
          for (int col = 0; col < bm.width; ++col, dst += 4, src += 4) {
            // Zero alpha is handled apart to avoid dividing by it. Otherwise 64 at alpha 128
            // becomes 64 * 255 / 128 = 127.
            const int a = src[3];
            // Premultiplied from the font; the textures keep straight alpha.
            for (int c = 0; c < 3; ++c) dst[c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255, src[c] * 255 / a));
            dst[3] = static_cast<uint8_t>(a);
          }
        } else {
          const uint8_t* src = bm.pixels.data() + static_cast<size_t>(row) * bm.width;
          for (int col = 0; col < bm.width; ++col, dst += 4) {
            dst[0] = dst[1] = dst[2] = 255;
            dst[3] = src[col];
          }
        }
      }
      page.dirty = true;
      const float inv = 1.f / static_cast<float>(pageSize_);
      entry.texture = page.texture;
      entry.uvMin = Vec2(static_cast<float>(x) * inv, static_cast<float>(y) * inv);
      entry.uvMax = Vec2(static_cast<float>(x + bm.width) * inv, static_cast<float>(y + bm.height) * inv);
      entry.left = bm.left;
      entry.top = bm.top;
      entry.width = bm.width;
      entry.height = bm.height;
      entry.color = bm.color;
    } else {
      Log::Warning("Glyph {} of {} at {} px does not fit a {} px atlas page", glyph, face.name(), pixelSize,
                   pageSize_);
    }
  }
  // Blank, failed and oversized glyphs are cached too, as empty entries, so they are not
  // rasterized or warned about at every call.
  return glyphs_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Allocate(int w, int h, int& pageIndex, int& x, int& y) {
  if (w > pageSize_ || h > pageSize_) return false;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (AllocateOn(pages_[i], w, h, x, y)) {
      pageIndex = static_cast<int>(i);
      return true;
    }
  }
  // The size check above ensures that an empty page has room.
  pageIndex = AddPage();
  return AllocateOn(pages_[static_cast<size_t>(pageIndex)], w, h, x, y);
}

bool GlyphAtlas::AllocateOn(Page& page, int w, int h, int& x, int& y) {
  // The lowest shelf that holds the glyph without wasting more than a quarter of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    // For h = 20 this accepts shelves 20 to 27 high (20 + 5 + 2).
    if (shelf.height >= h && shelf.height <= h + h / 4 + 2 && shelf.x + w <= pageSize_ &&
        (best == nullptr || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  if (best == nullptr) {
    if (page.nextY + h > pageSize_) return false;
    page.shelves.push_back(Shelf{page.nextY, h, 0});
    page.nextY += h;
    best = &page.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

int GlyphAtlas::AddPage() {
  Page page;
  page.texture = UiTextures::Create(pageSize_, pageSize_);
  if (const UiTexture* tex = UiTextures::Get(page.texture)) page.revision = tex->revision;
  pages_.push_back(std::move(page));
  return static_cast<int>(pages_.size()) - 1;
}

void GlyphAtlas::Commit() {
  for (Page& page : pages_) {
    if (!page.dirty) continue;
    UiTextures::Touch(page.texture);
    // Touch changes the revision, so it is read back here; otherwise Revalidate would take our own
    // write for an outside change.
    if (const UiTexture* tex = UiTextures::Get(page.texture)) page.revision = tex->revision;
    page.dirty = false;
  }
}

void GlyphAtlas::Revalidate() {
  for (const Page& page : pages_) {
    const UiTexture* tex = UiTextures::Get(page.texture);
    if (tex == nullptr || tex->width != pageSize_ || tex->height != pageSize_ || tex->revision != page.revision) {
      // One stale page drops everything, since entries hold texture ids and UVs. The loop must end
      // here because its container is now empty.
      pages_.clear();
      glyphs_.clear();
      return;
    }
  }
}

}  // namespace cretacea
