// A material: the look a renderer draws with, named by its shader and main texture. Materials are
// shared between renderers; changing a shared material changes every renderer that uses it.
#pragma once

#include "platform/math/Math.h"

#include <string>

namespace cretacea {

struct Material {
  std::string name;
  std::string shader;
  std::string mainTexture;
  Vec4 color{1.f};
};

}  // namespace cretacea
