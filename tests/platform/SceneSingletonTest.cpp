// The slot of a scene's one manager: first claim wins while it lives, empty from its destroy step on.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

class Keeper : public Component {};

SceneSingleton<Keeper>& Slot() {
  static SceneSingleton<Keeper> slot;
  return slot;
}

// Reads the slot in its own destroy step, after the keeper's (it is made later).
class Witness : public Component {
 public:
  void OnDestroy() override { sawKeeper = Slot().Get() != nullptr; }
  inline static bool sawKeeper = true;
};

class SceneSingletonTest : public EngineTest {};

TEST_F(SceneSingletonTest, TheFirstLiveClaimHoldsAndTheSlotEmptiesWhenItsHolderIsDestroyed) {
  auto* first = CreateObject("First")->AddComponent<Keeper>();
  auto* second = CreateObject("Second")->AddComponent<Keeper>();
  EXPECT_TRUE(Slot().Claim(first));
  EXPECT_FALSE(Slot().Claim(second)) << "already set and alive";
  EXPECT_EQ(Slot().Get(), first);
  Slot().Set(second);
  EXPECT_EQ(Slot().Get(), second) << "a newest-wins manager sets itself";

  CreateObject("Witness")->AddComponent<Witness>();
  Witness::sawKeeper = true;
  Destroy(second->gameObject());
  Destroy(World::Current().Find("Witness"));
  host.Step();
  EXPECT_FALSE(Witness::sawKeeper) << "a manager destroyed in the same pass is not handed out";
  EXPECT_EQ(Slot().Get(), nullptr);
  EXPECT_TRUE(Slot().Claim(first)) << "an empty slot is claimed again";
}

TEST_F(SceneSingletonTest, AnEngineResetLeavesTheSlotEmpty) {
  Slot().Set(CreateObject("Keeper")->AddComponent<Keeper>());
  Engine::Reset();
  EXPECT_EQ(Slot().Get(), nullptr);
}

}  // namespace
}  // namespace cretacea::test
