// Snow falls on the second and the fifth island only.
#include "SceneServicesTestBase.h"

#include "core/SnowFx.h"

namespace cretacea::test {
namespace {

using SnowFxTest = SceneServicesTest;

// Sets the island count from 1 to 6 and checks after one frame whether the snow object is active.
// The engine is reset for each count, so no snow object from an earlier round is left.
TEST_F(SnowFxTest, SnowShowsOnIslandsTwoAndFiveOnly) {
  for (int islands = 1; islands <= 6; ++islands) {
    Engine::Reset();
    GameDataManager::SetCurrentAmountIsland(islands);
    GameObject* root = CreateObject("SnowFx");
    GameObject* snow = CreateObject("Snow", root->transform());
    root->AddComponent<SnowFx>()->snowFx = Ref<GameObject>(snow);
    host.Step();
    EXPECT_EQ(snow->activeSelf(), islands == 2 || islands == 5) << "island " << islands;
  }
}

// The snowFx reference stays empty, and the first frame must pass without logging an error.
TEST_F(SnowFxTest, AMissingSnowObjectIsSkipped) {
  LogCapture cap;
  CreateObject("SnowFx")->AddComponent<SnowFx>();
  host.Step();
  EXPECT_EQ(cap.Errors(), 0);
}

}  // namespace
}  // namespace cretacea::test
