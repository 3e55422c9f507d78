// The sprite registry: named sprites and the inline-sprite table of rich text.
#include "platform/ui/Sprites.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <unordered_map>

namespace cretacea {
namespace {

// Holds the process-wide tables behind the sprite calls. Inline indexes lead to names, not to
// sprites, so an index may be set before its sprite exists and follows later replacements. The
// registry is created on first use and never freed, which keeps it usable during static
// initialisation and shutdown; an engine reset empties both tables.
struct Registry {
  std::unordered_map<std::string, Sprite> sprites;  // node-based: references stay valid
  std::unordered_map<int, std::string> inlineNames;
};
Registry& R() {
  static auto* r = new Registry();
  return *r;
}
// The constant exists for its initialiser, which hooks Clear to the engine reset at program start.
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { Sprites::Clear(); }), true);

}  // namespace

const Sprite& Sprites::Add(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba,
                           Vec4 border) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  Sprite s;
  s.texture = UiTextures::Create(width, height);
  UiTexture* tex = UiTextures::Get(s.texture);
  if (rgba.size() < bytes)
    Log::Warning("Sprites: \"{}\" has {} bytes for {}x{} pixels; the rest stays transparent", name, rgba.size(),
                 width, height);
  // Copies no more than the texture holds; surplus input bytes are ignored.
  std::copy_n(rgba.begin(), std::min(bytes, rgba.size()), tex->rgba.begin());
  s.size = Vec2(static_cast<float>(width), static_cast<float>(height));
  s.border = border;
  // Replacing a name assigns into its existing entry, so references handed out earlier show the
  // new sprite. Clear ends their validity.
  Sprite& slot = R().sprites[name];
  slot = s;
  return slot;
}

void Sprites::Add(const std::string& name, const Sprite& sprite) { R().sprites[name] = sprite; }

const Sprite* Sprites::Find(const std::string& name) {
  auto it = R().sprites.find(name);
  return it == R().sprites.end() ? nullptr : &it->second;
}

void Sprites::SetInlineSprite(int index, const std::string& name) { R().inlineNames[index] = name; }

const Sprite* Sprites::InlineSprite(int index) {
  auto it = R().inlineNames.find(index);
  return it == R().inlineNames.end() ? nullptr : Find(it->second);
}

void Sprites::Clear() {
  R().sprites.clear();
  R().inlineNames.clear();
}

}  // namespace cretacea
