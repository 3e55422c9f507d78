// Rasterized glyphs packed onto interface textures: each (face, glyph, pixel size) is drawn once and
// kept; pages are added as they fill. Coverage glyphs are white with the coverage in alpha, colour
// glyphs keep their colours.
#pragma once

#include "platform/math/Math.h"
#include "platform/ui/UiTextures.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace cretacea {

class FontFace;

struct AtlasGlyph {
  TextureId texture = kWhiteTexture;
  Vec2 uvMin{0.f}, uvMax{0.f};
  int left = 0;  // pixels from the pen to the bitmap's left edge
  int top = 0;   // pixels from the baseline up to its top edge
  int width = 0;
  int height = 0;
  bool color = false;
  bool empty() const { return width == 0 || height == 0; }
};

class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 1024;

  explicit GlyphAtlas(int pageSize = kDefaultPageSize) : pageSize_(pageSize) {}

  // The glyph at `pixelSize`, drawn and packed on first use. Blank glyphs (spaces) come back empty.
  const AtlasGlyph& Get(FontFace& face, uint32_t glyph, int pixelSize);
  // Raises the revision of every page written since the last call, so it is uploaded again.
  void Commit();
  // Starts afresh when the interface textures were cleared under the atlas (an engine reset).
  void Revalidate();

  size_t glyphCount() const { return glyphs_.size(); }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  TextureId page(int i) const { return pages_[static_cast<size_t>(i)].texture; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Page {
    TextureId texture = kWhiteTexture;
    std::vector<Shelf> shelves;
    int nextY = 0;
    uint64_t revision = 0;  // the texture's revision after our last write
    bool dirty = false;
  };

  // A free spot of w x h (padding included) on some page, adding a page when none has room.
  bool Allocate(int w, int h, int& pageIndex, int& x, int& y);
  bool AllocateOn(Page& page, int w, int h, int& x, int& y);
  int AddPage();

  int pageSize_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace cretacea
