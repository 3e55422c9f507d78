// A set of island textures for one shared material: which texture the material wears on which island.
#pragma once

#include "platform/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace cretacea {

struct TextureElement {
  // Compared with the number of islands owned.
  int IslandLevel = 0;
  std::string Texture2D;
};

struct TextureDataScriptableObject {
  // Shared by every object of the scene that uses it.
  std::shared_ptr<::cretacea::Material> Material;
  std::vector<TextureElement> TextureElements;
};

}  // namespace cretacea
