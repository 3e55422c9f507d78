// One open font face: the FreeType face that draws its glyphs and the HarfBuzz font that shapes with
// it, both over one mapping of the file, kept open for the text engine's life.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace cretacea {

// A rasterized glyph: coverage (one byte a pixel) or, for a colour glyph, premultiplied RGBA.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // pixels from the pen to the left edge
  int top = 0;   // pixels from the baseline up to the top edge
  bool color = false;
  std::vector<uint8_t> pixels;

  // The same image at another size (area averaging); left and top scale with it.
  GlyphBitmap Resampled(int newWidth, int newHeight, float scale) const;
};

class FontFace {
 public:
  // nullptr with a log line when the file can't be read or has no face at `index`.
  static std::unique_ptr<FontFace> Open(FT_Library library, const std::filesystem::path& file, int index,
                                        int id);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  hb_font_t* hbFont() const { return hbFont_; }
  // Design units per em: HarfBuzz positions come in these.
  int unitsPerEm() const { return upem_; }
  // A colour bitmap font (emoji): drawn from its fixed strike.
  bool color() const { return color_; }
  // Line metrics as fractions of the em: ascender above the baseline (> 0), descender (< 0), gap.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineGap() const { return lineGap_; }

  bool Has(char32_t codepoint) const;
  // Draws a glyph at `pixelSize` pixels per em. Colour glyphs come from the strike scaled to that size.
  bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out);
  // A colour glyph at the font's own strike size (see strikeSize()), unscaled.
  bool RasterizeStrike(uint32_t glyph, GlyphBitmap& out);
  // Pixels per em of the colour strike (0 for outline fonts).
  int strikeSize() const { return strikeSize_; }

 private:
  FontFace() = default;

  int id_ = 0;
  std::string name_;
  hb_blob_t* blob_ = nullptr;
  hb_face_t* hbFace_ = nullptr;
  hb_font_t* hbFont_ = nullptr;
  FT_Face ftFace_ = nullptr;
  int upem_ = 1000;
  bool color_ = false;
  int strikeSize_ = 0;
  int currentPixelSize_ = 0;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
  float lineGap_ = 0.f;
};

}  // namespace cretacea
