// The park's fill as it was before the banded fill (a reference copy for benchmarks and tests).
#pragma once

#include "platform/window/PixelBuffer.h"
#include "platform/window/SceneRenderer.h"

#include <vector>

namespace cretacea::reference {

class ReferenceSceneRaster {
 public:
  void Raster(const SceneRenderer::Faces& faces, PixelBuffer& out);

 private:
  std::vector<float> nearness_;
};

}  // namespace cretacea::reference
