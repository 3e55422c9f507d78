// Switching on the first objects of a list: only when the list holds as many as asked.
#include "core/CoreTestBase.h"

#include "platform/object/GameObject.h"
#include "ui/UpgradeListManager.h"

namespace cretacea::test {
namespace {

// Checks TurnOnObject against lists of hidden objects, all or nothing.
class UpgradeListManagerTest : public CoreTest {};

TEST_F(UpgradeListManagerTest, TurnsOnTheFirstObjectsOnlyWhenTheListHoldsThatMany) {
  struct Case {
    int listSize;
    int upNum;
    int expectOn;
  };
  // {2, 3, 0} is the telling case: a list too short turns on none, not the two it has. Zero and
  // negative numbers turn on nothing either.
  const Case cases[] = {{2, 3, 0}, {5, 3, 3}, {5, 5, 5}, {5, 0, 0}, {5, -1, 0}, {0, 1, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    auto* manager = CreateObject("UpgradeList")->AddComponent<UpgradeListManager>();
    std::vector<GameObject*> objects;
    for (int i = 0; i < c.listSize; ++i) {
      GameObject* go = CreateObject("Upgrade" + std::to_string(i));
      go->SetActive(false);
      objects.push_back(go);
      manager->ListObject.emplace_back(go);
    }
    manager->TurnOnObject(c.upNum);
    for (int i = 0; i < c.listSize; ++i)
      EXPECT_EQ(objects[i]->activeSelf(), i < c.expectOn) << c.listSize << " objects, TurnOnObject(" << c.upNum << ")";
    // Clears this case's objects before the next one makes its own under the same names; the
    // pointers above are dead from here on.
    Engine::Reset();
  }
}

}  // namespace
}  // namespace cretacea::test
