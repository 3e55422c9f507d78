// Water surfaces are handed to the tagged water setter with the water shader; a missing setter or
// renderer, or a water body that does not exist, is logged and the surface is left as it is.
#include "SceneServicesTestBase.h"

#include "core/SwitchMaterialRuntime.h"
#include "platform/render/Renderer.h"
#include "platform/render/WaterSurface.h"

#include <memory>

namespace cretacea::test {
namespace {

class SwitchMaterialRuntimeTest : public SceneServicesTest {
 protected:
  WaterSurface* MakeSetter(const char* tag) {
    GameObject* go = CreateObject(tag);
    go->SetTag(tag);
    return go->AddComponent<WaterSurface>();
  }
  // A water plane whose renderer sits on a child, sharing one material with the rest of the scene.
  SwitchMaterialRuntime* MakeSurface(WaterSetter setter, Renderer** rendererOut = nullptr) {
    GameObject* go = CreateObject("Lake");
    GameObject* mesh = CreateObject("Mesh", go->transform());
    auto* r = mesh->AddComponent<Renderer>();
    r->SetSharedMaterial(shared);
    if (rendererOut) *rendererOut = r;
    auto* s = go->AddComponent<SwitchMaterialRuntime>();
    s->_waterSetter = setter;
    return s;
  }
  std::shared_ptr<Material> shared = std::make_shared<Material>(Material{"Water", "Standard", "", Vec4(1.f)});
};

TEST_F(SwitchMaterialRuntimeTest, EachSurfaceGoesToItsWaterBodyWithTheWaterShader) {
  WaterSurface* ocean = MakeSetter("OceanSetter");
  WaterSurface* lake = MakeSetter("LakeSetter");
  Renderer* sea = nullptr;
  Renderer* pond = nullptr;
  auto* seaSwitch = MakeSurface(WaterSetter::Ocean, &sea);
  MakeSurface(WaterSetter::Lake, &pond);
  host.Step();
  EXPECT_EQ(ocean->renderers(), std::vector<Renderer*>{sea});
  EXPECT_EQ(lake->renderers(), std::vector<Renderer*>{pond});
  EXPECT_EQ(seaSwitch->waterSetter(), ocean);
  EXPECT_EQ(sea->material().shader, "Custom/Water/Depth/DiffuseWater");
  EXPECT_EQ(shared->shader, "Standard") << "only the surface's own material changes";
}

TEST_F(SwitchMaterialRuntimeTest, AMissingSetterRendererOrWaterBodyIsLoggedAndSkipped) {
  LogCapture cap;
  Renderer* r = nullptr;
  MakeSurface(WaterSetter::Lake, &r);  // no "LakeSetter" in the scene
  WaterSurface* ocean = MakeSetter("OceanSetter");
  CreateObject("Bare")->AddComponent<SwitchMaterialRuntime>();  // no renderer
  auto* bad = MakeSurface(WaterSetter::Ocean);
  bad->_waterSetter = static_cast<WaterSetter>(7);
  host.Step();
  EXPECT_EQ(cap.Count(LogLevel::Error, "LakeSetter"), 1);
  EXPECT_EQ(cap.Count(LogLevel::Error, "no renderer"), 1);
  EXPECT_EQ(cap.Count(LogLevel::Error, "out of range"), 1);
  EXPECT_EQ(r->material().shader, "Standard");
  EXPECT_TRUE(ocean->renderers().empty());
}

}  // namespace
}  // namespace cretacea::test
