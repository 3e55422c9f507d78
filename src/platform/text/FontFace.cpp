// Opening a face for both shaping and drawing, and turning its glyphs into coverage or colour bitmaps.
#include "platform/text/FontFace.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cretacea {
namespace {

// One pass of area averaging along one axis of a row-major image: along rows (`count` = width, `lines`
// = height) or down columns (`count` = height, `lines` = width), into `newCount` samples a line.
void ResampleAxis(const std::vector<float>& src, int count, int lines, int channels, bool alongRows,
                  int newCount, std::vector<float>& dst) {
  // Source samples covered by one new sample: 2 when halving, below 1 when enlarging.
  const double ratio = static_cast<double>(count) / newCount;
  const int otherCount = lines;
  dst.assign(static_cast<size_t>(newCount) * otherCount * channels, 0.f);
  // Both index helpers keep the image row-major: along rows a line is a row, down columns a line
  // is a column and the row stride is `lines`.
  auto at = [&](int along, int line) -> size_t {
    return alongRows ? (static_cast<size_t>(line) * count + along) * channels
                     : (static_cast<size_t>(along) * lines + line) * channels;
  };
  auto dstAt = [&](int along, int line) -> size_t {
    return alongRows ? (static_cast<size_t>(line) * newCount + along) * channels
                     : (static_cast<size_t>(along) * lines + line) * channels;
  };
  for (int d = 0; d < newCount; ++d) {
    const double from = d * ratio;
    const double to = (d + 1) * ratio;
    const int first = static_cast<int>(std::floor(from));
    // The sample that starts exactly at `to` is left out, and the cap keeps rounding in `to` from
    // reading past the last sample.
    const int last = std::min(count - 1, static_cast<int>(std::ceil(to)) - 1);
    for (int s = first; s <= last; ++s) {
      // The weight is the overlap divided by the span, so the weights of one new sample add up to
      // 1. Going from 3 samples to 2, the first covers 0 to 1.5 and takes 2/3 of sample 0 and 1/3
      // of sample 1.
      const double w = (std::min<double>(to, s + 1) - std::max<double>(from, s)) / ratio;
      if (w <= 0) continue;
      for (int line = 0; line < otherCount; ++line) {
        const size_t si = at(s, line);
        const size_t di = dstAt(d, line);
        for (int c = 0; c < channels; ++c) dst[di + c] += static_cast<float>(w) * src[si + c];
      }
    }
  }
}

}  // namespace

// Averages along the rows first and then down the columns, in float, so values are rounded to
// bytes just once at the end. The offsets follow `scale`, while the size is given separately
// because the caller rounds it.
GlyphBitmap GlyphBitmap::Resampled(int newWidth, int newHeight, float scale) const {
  GlyphBitmap out;
  out.color = color;
  out.left = static_cast<int>(std::lround(left * scale));
  out.top = static_cast<int>(std::lround(top * scale));
  // An empty source or target gives a bitmap without pixels that still carries the scaled offsets.
  if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0) return out;
  out.width = newWidth;
  out.height = newHeight;
  const int channels = color ? 4 : 1;
  std::vector<float> src(pixels.begin(), pixels.end());
  std::vector<float> wide;
  ResampleAxis(src, width, height, channels, true, newWidth, wide);
  // `wide` is rows of newWidth samples; resample down the columns.
  std::vector<float> tall;
  ResampleAxis(wide, height, newWidth, channels, false, newHeight, tall);
  out.pixels.resize(tall.size());
  for (size_t i = 0; i < tall.size(); ++i) {
    out.pixels[i] = static_cast<uint8_t>(std::clamp(std::lround(tall[i]), 0L, 255L));
  }
  return out;
}

// Opens the file as one blob that FreeType and HarfBuzz both read. Returns null after a logged
// warning when the file can't be read or holds no such face.
std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::filesystem::path& file, int index,
                                         int id) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
  if (blob == nullptr) {
    Log::Warning("Font file {} could not be read", file.string());
    return nullptr;
  }
  unsigned int length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  FT_Face ftFace = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), index,
                         &ftFace) != 0) {
    Log::Warning("Font file {} has no face {}", file.string(), index);
    // No FontFace owns the blob yet, so it is released here by hand; once the handles below are
    // stored, the destructor does that.
    hb_blob_destroy(blob);
    return nullptr;
  }
  std::unique_ptr<FontFace> face(new FontFace());
  face->id_ = id;
  face->name_ = file.filename().string() + (index > 0 ? "#" + std::to_string(index) : "");
  face->blob_ = blob;
  face->ftFace_ = ftFace;
  face->hbFace_ = hb_face_create(blob, static_cast<unsigned int>(index));
  face->hbFont_ = hb_font_create(face->hbFace_);
  face->upem_ = static_cast<int>(hb_face_get_upem(face->hbFace_));
  // With the scale equal to the units per em, HarfBuzz reports advances and offsets in font units,
  // independent of the pixel size.
  hb_font_set_scale(face->hbFont_, face->upem_, face->upem_);

  // Only colour fonts without outlines take the strike path; a scalable face is rendered at the
  // requested size instead.
  if (FT_HAS_COLOR(ftFace) && FT_HAS_FIXED_SIZES(ftFace) && !FT_IS_SCALABLE(ftFace)) {
    // Colour bitmaps come in fixed strikes: take the largest and scale down from it.
    int best = 0;
    for (int i = 1; i < ftFace->num_fixed_sizes; ++i) {
      if (ftFace->available_sizes[i].y_ppem > ftFace->available_sizes[best].y_ppem) best = i;
    }
    if (FT_Select_Size(ftFace, best) == 0) {
      face->color_ = true;
      // y_ppem is in 26.6 fixed point, 64 units to the pixel, so 6400 means a strike of 100
      // pixels.
      face->strikeSize_ = static_cast<int>(ftFace->available_sizes[best].y_ppem / 64);
    }
  }

  hb_font_extents_t extents{};
  // The metrics are stored as fractions of the em, so they scale with any font size: an ascender
  // of 800 at 1000 units per em becomes 0.8. Without usable extents the fields keep their initial
  // values.
  if (hb_font_get_h_extents(face->hbFont_, &extents) && extents.ascender > 0) {
    const float em = static_cast<float>(face->upem_);
    face->ascender_ = static_cast<float>(extents.ascender) / em;
    face->descender_ = static_cast<float>(extents.descender) / em;
    face->lineGap_ = static_cast<float>(extents.line_gap) / em;
  }
  return face;
}

FontFace::~FontFace() {
  if (hbFont_ != nullptr) hb_font_destroy(hbFont_);
  if (hbFace_ != nullptr) hb_face_destroy(hbFace_);
  // FreeType does not copy the memory a face was opened from, so the face has to go before the
  // blob.
  if (ftFace_ != nullptr) FT_Done_Face(ftFace_);
  if (blob_ != nullptr) hb_blob_destroy(blob_);
}

bool FontFace::Has(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the missing-glyph box, so a mapping to it doesn't count as coverage.
  return hb_font_get_nominal_glyph(hbFont_, codepoint, &glyph) && glyph != 0;
}

// Copies the glyph at the strike's own size, without scaling. On failure `out` holds no pixels.
bool FontFace::RasterizeStrike(uint32_t glyph, GlyphBitmap& out) {
  out = GlyphBitmap{};
  out.color = true;
  if (!color_ || FT_Load_Glyph(ftFace_, glyph, FT_LOAD_COLOR) != 0) return false;
  const FT_GlyphSlot slot = ftFace_->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA) return false;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    // Rows are stepped by pitch, in bytes, because the source may pad them; the output is tightly
    // packed.
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    uint8_t* dst = out.pixels.data() + static_cast<size_t>(y) * out.width * 4;
    for (int x = 0; x < out.width; ++x) {
      // FreeType stores the channels as blue, green, red, alpha; red and blue swap places to give
      // RGBA.
      dst[x * 4 + 0] = row[x * 4 + 2];
      dst[x * 4 + 1] = row[x * 4 + 1];
      dst[x * 4 + 2] = row[x * 4 + 0];
      dst[x * 4 + 3] = row[x * 4 + 3];
    }
  }
  return true;
}

// Gives a colour bitmap scaled from the strike, or one byte of coverage per pixel rendered at
// pixelSize. Returns false with no pixels when loading fails.
bool FontFace::Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) {
  if (color_) {
    GlyphBitmap strike;
    if (!RasterizeStrike(glyph, strike)) {
      out = GlyphBitmap{};
      return false;
    }
    // A 128 pixel strike asked for at 32 gives 0.25, so a 136 by 128 glyph becomes 34 by 32. The
    // floor of 1 below keeps tiny glyphs from rounding away.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(strikeSize_);
    const int w = std::max(1, static_cast<int>(std::lround(strike.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(strike.height * scale)));
    out = strike.Resampled(w, h, scale);
    return true;
  }
  out = GlyphBitmap{};
  // The size is state of the FreeType face, so it is set only when it changes, and remembered only
  // after the call succeeded.
  if (currentPixelSize_ != pixelSize) {
    if (FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentPixelSize_ = pixelSize;
  }
  if (FT_Load_Glyph(ftFace_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
  // The slot belongs to the face and the next load overwrites it, so the pixels are copied out.
  const FT_GlyphSlot slot = ftFace_->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    uint8_t* dst = out.pixels.data() + static_cast<size_t>(y) * out.width;
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
      // Mono rows pack 8 pixels to a byte, leftmost in the highest bit: x = 10 reads byte 1 with
      // mask 0x20. Set bits become full coverage.
      for (int x = 0; x < out.width; ++x) dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    } else {
      std::copy(row, row + out.width, dst);
    }
  }
  return true;
}

}  // namespace cretacea
