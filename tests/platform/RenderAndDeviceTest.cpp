// Render records and device facts: own and shared materials, particle starts, water surfaces by tag,
// device defaults and injection, and which addresses may be opened.
#include "EngineTestBase.h"

#include "platform/device/Device.h"
#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/WaterSurface.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Exercises render components and static device settings on an engine driven by the fixture.
// Objects come from CreateObject, get their components, and are then changed directly or by
// toggling them active and stepping the host. The device tests work on static state that outlives
// a single call, so they also check how a value gets back to its default.
class RenderAndDeviceTest : public EngineTest {};

TEST_F(RenderAndDeviceTest, SharedMaterialChangesEveryUserButAnOwnCopyStaysLocal) {
  auto island = std::make_shared<Material>(Material{"Island", "Standard", "island_1", Vec4(1.f)});
  auto* a = CreateObject("A")->AddComponent<Renderer>();
  auto* b = CreateObject("B")->AddComponent<Renderer>(RendererKind::SkinnedMesh);
  a->SetSharedMaterial(island);
  b->SetSharedMaterial(island);
  island->mainTexture = "island_3";
  EXPECT_EQ(b->sharedMaterial()->mainTexture, "island_3");
  // material() gives this renderer its own copy, taken after the shared texture became "island_3".
  // That is why the copy shows "island_3" while the new shader name stays off the shared material.
  a->material().shader = "Custom/Water/Depth/DiffuseWater";
  EXPECT_EQ(island->shader, "Standard") << "the own copy leaves the shared material alone";
  EXPECT_EQ(a->material().mainTexture, "island_3");
  EXPECT_EQ(b->kind(), RendererKind::SkinnedMesh);
  b->SetVisible(false);
  EXPECT_FALSE(b->IsDrawn());
  EXPECT_TRUE(a->IsDrawn());
}

TEST_F(RenderAndDeviceTest, ParticlesCountEveryStartAndPlayOnAwakeOnActivation) {
  GameObject* fx = CreateObject("Firework");
  fx->SetActive(false);
  auto* p = fx->AddComponent<ParticleSystem>();
  // Set while the object is inactive, so the activation that follows already sees the flag.
  p->playOnAwake = true;
  fx->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  p->Play();
  // Activation gave the first start, and Play() on a system already playing counts as the second.
  // The later activation with the flag off adds none, so the last Play() makes three.
  EXPECT_EQ(p->playCount(), 2);
  fx->SetActive(false);
  EXPECT_FALSE(p->isPlaying());
  p->playOnAwake = false;
  fx->SetActive(true);
  EXPECT_FALSE(p->isPlaying());
  p->Play();
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->playCount(), 3);
}

TEST_F(RenderAndDeviceTest, WaterSurfacesAreFoundByTagAndTakeRenderersOnce) {
  GameObject* lake = CreateObject("Lake");
  lake->SetTag("LakeSetter");
  auto* surface = lake->AddComponent<WaterSurface>();
  EXPECT_EQ(WaterSurface::FindByTag("LakeSetter"), surface);
  EXPECT_EQ(WaterSurface::FindByTag("OceanSetter"), nullptr);
  GameObject* pond = CreateObject("Pond");
  auto* r = pond->AddComponent<Renderer>();
  surface->AddRenderer(r);
  surface->AddRenderer(r);
  surface->AddRenderer(nullptr);
  EXPECT_EQ(surface->renderers().size(), 1u);
  Destroy(pond);
  // The renderer goes with its object, and after one frame the surface must no longer list it.
  host.Step();
  EXPECT_TRUE(surface->renderers().empty());
}

TEST_F(RenderAndDeviceTest, DeviceFactsAreInjectableAndResetWithTheEngine) {
  EXPECT_EQ(Device::systemMemoryMB(), Device::kDefaultMemoryMB);
  EXPECT_EQ(Device::language(), DeviceLanguage::English);
  EXPECT_EQ(Device::targetFrameRate(), Device::kPlatformFrameRate);
  Device::SetSystemMemoryMB(2048);
  Device::SetLanguage(DeviceLanguage::ChineseTraditional);
  Device::SetTargetFrameRate(40);
  EXPECT_EQ(Device::systemMemoryMB(), 2048);
  EXPECT_EQ(Device::LanguageName(Device::language()), "ChineseTraditional");
  EXPECT_EQ(Device::targetFrameRate(), 40);
  // Zero means "no own choice": the rate returns from 40 to the platform's rate instead of
  // becoming 0.
  Device::SetTargetFrameRate(0);
  EXPECT_EQ(Device::targetFrameRate(), Device::kPlatformFrameRate);
  Engine::Reset();
  EXPECT_EQ(Device::systemMemoryMB(), Device::kDefaultMemoryMB);
  EXPECT_EQ(Device::language(), DeviceLanguage::English);
}

TEST_F(RenderAndDeviceTest, OnlyWebAddressesAreOpenedAndEveryOneIsRecorded) {
  std::vector<std::string> shown;
  Device::SetUrlOpener([&](const std::string& u) { shown.push_back(u); });
  LogCapture cap;
  EXPECT_TRUE(Device::OpenURL("https://example.com/store"));
  EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Device::OpenURL(""));
  EXPECT_EQ(Device::openedUrls(), std::vector<std::string>{"https://example.com/store"});
  EXPECT_EQ(shown, Device::openedUrls());
  // One warning each for the file address and the empty string.
  EXPECT_EQ(cap.Count(LogLevel::Warning, "not a web address"), 2);
  // The opener holds a reference to the local list, so it must be removed before that list goes
  // out of scope.
  Device::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace cretacea::test
