// Island textures on shared materials.
#include "core/TextureManager.h"

#include "core/GameDataManager.h"
#include "platform/log/Log.h"

namespace cretacea {

void TextureManager::Awake() {
  const int islands = GameDataManager::currentAmountIsland();
  for (const TextureDataScriptableObject& set : _textureDataScriptableObjects) {
    for (const TextureElement& element : set.TextureElements) {
      if (element.IslandLevel != islands) continue;
      if (!set.Material) {
        Log::Error("TextureManager on \"{}\": a texture set has no material for \"{}\"", name(), element.Texture2D);
        break;
      }
      // Several elements for the same island: the later one wins.
      set.Material->mainTexture = element.Texture2D;
    }
  }
}

}  // namespace cretacea
