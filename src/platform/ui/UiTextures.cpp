// The interface's texture table: id 0 is the white pixel, the rest are made on request.
#include "platform/ui/UiTextures.h"

#include "platform/engine/Engine.h"

#include <memory>

namespace cretacea {
namespace {

// Keeps the textures in one process-wide table where an id is simply the index into the list.
// Create appends, Get checks the range, and Clear empties the list and puts the white pixel back
// first so that id 0 stays valid. Ids are handed out again after a Clear, so a kept id has to be
// checked against the generation.
struct Table {
  std::vector<std::unique_ptr<UiTexture>> textures;
  uint64_t generation = 1;
  Table() { AddWhite(); }
  void AddWhite() {
    auto white = std::make_unique<UiTexture>();
    white->width = 1;
    white->height = 1;
    white->rgba = {255, 255, 255, 255};
    textures.push_back(std::move(white));
  }
};
Table& T() {
  // Never deleted, so the table outlives static destruction.
  static auto* t = new Table();
  return *t;
}
[[maybe_unused]] const bool kResetRegistered = (Engine::OnReset([] { UiTextures::Clear(); }), true);

}  // namespace

TextureId UiTextures::Create(int width, int height) {
  auto tex = std::make_unique<UiTexture>();
  // A negative size counts as 0 and gives a texture with no pixels that still takes an id.
  tex->width = width > 0 ? width : 0;
  tex->height = height > 0 ? height : 0;
  tex->rgba.assign(static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4, 0);
  T().textures.push_back(std::move(tex));
  return static_cast<TextureId>(T().textures.size() - 1);
}

UiTexture* UiTextures::Get(TextureId id) {
  auto& list = T().textures;
  return id < list.size() ? list[id].get() : nullptr;
}

void UiTextures::Touch(TextureId id) {
  if (UiTexture* t = Get(id)) t->revision += 1;
}

size_t UiTextures::count() { return T().textures.size(); }

uint64_t UiTextures::generation() { return T().generation; }

void UiTextures::Clear() {
  auto& t = T();
  t.textures.clear();
  t.AddWhite();
  t.generation += 1;
}

}  // namespace cretacea
