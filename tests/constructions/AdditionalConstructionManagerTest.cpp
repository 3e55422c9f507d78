// Choosing a visitor's side stop: none available, a uniform choice among those available, stops that
// are gone, and food stands that join when their attraction is built.
#include "SideStopKit.h"
#include "constructions/AbstractAdditionalConstruction.h"
#include "constructions/FoodConstruction.h"

#include <map>

namespace cretacea::test {
namespace {

// A stop that records who it served and calls back at once.
class CountingStop : public AbstractAdditionalConstruction {
 public:
  int served = 0;
  void ExecuteLogic(Guest*, Callback callback) override {
    ++served;
    if (callback) callback();
  }
};

class AdditionalConstructionManagerTest : public SideStopTest {};

TEST_F(AdditionalConstructionManagerTest, WithNoStopTheVisitorGoesOnAtOnce) {
  std::vector<double> done;
  manager->ChooseConstruction(Visitor(), Recorder(done));
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(AdditionalConstructionManagerTest, EachAvailableStopIsChosenEquallyOftenAndAGoneOneNever) {
  CountingStop* stops[3];
  {
    BuildScope build;
    for (int i = 0; i < 3; ++i) {
      stops[i] = CreateObject("Stop" + std::to_string(i))->AddComponent<CountingStop>();
      manager->_abstractAdditionalConstructions.emplace_back(stops[i]);
    }
  }
  Destroy(stops[2]->gameObject());
  host.Step();
  Guest* g = Visitor();
  std::vector<double> done;
  for (int i = 0; i < 400; ++i) manager->ChooseConstruction(g, Recorder(done));
  EXPECT_EQ(done.size(), 400u) << "every visitor is called back once";
  EXPECT_EQ(stops[0]->served + stops[1]->served, 400);
  EXPECT_NEAR(stops[0]->served, 200, 40);
}

TEST_F(AdditionalConstructionManagerTest, AFoodStandJoinsWhenItsAttractionIsBuilt) {
  FoodConstruction* stand;
  {
    BuildScope build;
    stand = CreateObject("Stand")->AddComponent<FoodConstruction>();
    stand->extraConstructionData.constructionType = ConstructionType::CINEMA;
  }
  MessageBus::Current().Send("OnBuildConstruction", ConstructionType::WHEEL);
  EXPECT_FALSE(stand->IsAvailable());
  EXPECT_TRUE(manager->_abstractAdditionalConstructions.empty());
  MessageBus::Current().Send("OnBuildConstruction", ConstructionType::CINEMA);
  EXPECT_TRUE(stand->IsAvailable());
  ASSERT_EQ(manager->_abstractAdditionalConstructions.size(), 1u);
  EXPECT_EQ(manager->_abstractAdditionalConstructions[0].Get(), stand);
  MessageBus::Current().Send("OnBuildConstruction", ConstructionType::CINEMA);
  EXPECT_EQ(manager->_abstractAdditionalConstructions.size(), 2u) << "announced twice, listed twice";
}

}  // namespace
}  // namespace cretacea::test
