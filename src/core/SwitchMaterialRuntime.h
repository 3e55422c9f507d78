// Hands a water surface of the scene (the ocean or a lake) to the water renderer with the water shader.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace cretacea {

class WaterSurface;

// Which water body a surface belongs to; its setter is the scene object tagged "OceanSetter" or
// "LakeSetter".
enum class WaterSetter { Ocean = 0, Lake = 1 };

class SwitchMaterialRuntime final : public Component {
 public:
  std::string shader = "Custom/Water/Depth/DiffuseWater";
  WaterSetter _waterSetter = WaterSetter::Ocean;

  void Start() override;

  // The water body this surface was handed to, once started.
  WaterSurface* waterSetter() const { return waterSetter_.Get(); }

 private:
  Ref<WaterSurface> waterSetter_;
};

}  // namespace cretacea
