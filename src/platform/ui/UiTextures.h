// The images the interface draws from: the glyph atlases, the sprite atlas and any other RGBA image,
// each under a small integer id. A texture keeps a revision that rises whenever its pixels change, so a
// backend uploads it again only then. Texture 0 is a single white pixel (untextured colour).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cretacea {

using TextureId = uint32_t;
inline constexpr TextureId kWhiteTexture = 0;

struct UiTexture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, top row first, straight (not premultiplied) alpha
  uint64_t revision = 1;
};

class UiTextures {
 public:
  // A new texture of this size, transparent; its id.
  static TextureId Create(int width, int height);
  // nullptr for an unknown id.
  static UiTexture* Get(TextureId id);
  // Call after changing a texture's pixels.
  static void Touch(TextureId id);
  static size_t count();
  // Back to just the white texture (engine reset). Every other id is gone afterwards: whoever keeps
  // textures (a glyph atlas) notices through generation() and makes them again.
  static void Clear();
  // Rises with every Clear.
  static uint64_t generation();
};

}  // namespace cretacea
