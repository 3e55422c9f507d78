// Named sprites: a rectangle of an interface texture with its pixel size and nine-slice border. The
// game registers its icons and panels at start (drawn procedurally, or colour emoji from the font
// engine); "<sprite=N>" in a label names an inline sprite by index.
#pragma once

#include "platform/math/Math.h"
#include "platform/ui/UiTextures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cretacea {

struct Sprite {
  TextureId texture = kWhiteTexture;
  Vec2 uvMin{0.f}, uvMax{1.f};
  Vec2 size{0.f};          // pixels
  Vec4 border{0.f};        // nine-slice: left, bottom, right, top, in pixels of the sprite
};

class Sprites {
 public:
  // Registers an RGBA image (width*height*4 bytes) as a sprite of its own texture; replaces a sprite of
  // the same name.
  static const Sprite& Add(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba,
                           Vec4 border = Vec4(0.f));
  static void Add(const std::string& name, const Sprite& sprite);
  static const Sprite* Find(const std::string& name);
  // Inline sprites of rich text: index -> sprite name.
  static void SetInlineSprite(int index, const std::string& name);
  static const Sprite* InlineSprite(int index);
  static void Clear();
};

}  // namespace cretacea
