// Holds one island texture set on a scene object for the designers; the game does not read it.
#pragma once

#include "core/TextureDataScriptableObject.h"
#include "platform/object/Component.h"

namespace cretacea {

class TextureData final : public Component {
 public:
  TextureDataScriptableObject _textureElement;
};

}  // namespace cretacea
