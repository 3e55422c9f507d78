// Dresses the park's shared materials in the textures of the island reached, once per park load.
#pragma once

#include "core/TextureDataScriptableObject.h"
#include "platform/object/Component.h"

#include <vector>

namespace cretacea {

class TextureManager final : public Component {
 public:
  std::vector<TextureDataScriptableObject> _textureDataScriptableObjects;

  void Awake() override;
};

}  // namespace cretacea
