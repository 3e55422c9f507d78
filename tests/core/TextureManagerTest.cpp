// Shared materials wear the texture of the island reached; the later of two entries for one island wins.
#include "SceneServicesTestBase.h"

#include "core/TextureManager.h"

#include <memory>

namespace cretacea::test {
namespace {

using TextureManagerTest = SceneServicesTest;

TEST_F(TextureManagerTest, TheLaterEntryForTheIslandWinsAndOtherIslandsChangeNothing) {
  struct Case {
    int islands;
    std::string ground;
    std::string rocks;
  };
  // Island 3 has two ground entries, ground_3a and then ground_3b, and the later one must win.
  // Island 1 has an entry for the ground but none for the rocks, and island 2 has none at all, so
  // those materials keep their default.
  const Case cases[] = {{3, "ground_3b", "rocks_3"}, {1, "ground_1", "rocks_default"}, {2, "ground_default", "rocks_default"}};
  for (const Case& c : cases) {
    Engine::Reset();
    GameDataManager::SetCurrentAmountIsland(c.islands);
    // The manager changes the shared materials themselves, so each case needs new ones.
    auto ground = std::make_shared<Material>(Material{"Ground", "Standard", "ground_default", Vec4(1.f)});
    auto rocks = std::make_shared<Material>(Material{"Rocks", "Standard", "rocks_default", Vec4(1.f)});
    TextureDataScriptableObject groundSet{ground, {{1, "ground_1"}, {3, "ground_3a"}, {3, "ground_3b"}}};
    TextureDataScriptableObject rockSet{rocks, {{3, "rocks_3"}}};
    // The list is assigned inside the build, so it is in place by EndBuild; the textures are
    // checked right after that.
    World::Current().BeginBuild();
    auto* manager = CreateObject("TextureManager")->AddComponent<TextureManager>();
    manager->_textureDataScriptableObjects = {groundSet, rockSet};
    World::Current().EndBuild();
    EXPECT_EQ(ground->mainTexture, c.ground) << "island " << c.islands;
    EXPECT_EQ(rocks->mainTexture, c.rocks) << "island " << c.islands;
  }
}

}  // namespace
}  // namespace cretacea::test
