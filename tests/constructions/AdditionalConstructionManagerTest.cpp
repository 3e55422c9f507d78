// Choosing a visitor's side stop: none available, a uniform choice among those available, stops that
// are gone, the hand-back to the visitor flow, and food stands that join when their attraction is built.
#include "SideStopKit.h"
#include "constructions/AbstractAdditionalConstruction.h"
#include "constructions/VisitorHandOver.h"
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

// The visitor flow: counts the visitors a stop handed back to choose their next attraction.
class CountingFlow : public Component, public VisitorHandOver {
 public:
  int handedBack = 0;
  void CheckForNextGame(AbstractMovingObject*) override { ++handedBack; }
  void CheckForAdditionalConstruction(AbstractMovingObject*) override {}
  void SpawnGuestOnCar(Car*) override {}
  void TakeDownGuestFromCar(const std::vector<Ref<Guest>>&, Car*) override {}
  void GetListPlayableConstruction(Guest*) override {}
  void ReturnPool(Guest*) override {}
};

class AdditionalConstructionManagerTest : public SideStopTest {};

TEST_F(AdditionalConstructionManagerTest, WithNoStopThereIsNothingToChoose) {
  EXPECT_EQ(manager->ChooseConstruction(), nullptr);
}

TEST_F(AdditionalConstructionManagerTest, EachAvailableStopIsChosenEquallyOftenAndAGoneOneNever) {
  CountingStop* stops[3];
  CountingFlow* flow;
  {
    BuildScope build;
    flow = CreateObject("Flow")->AddComponent<CountingFlow>();
    for (int i = 0; i < 3; ++i) {
      stops[i] = CreateObject("Stop" + std::to_string(i))->AddComponent<CountingStop>();
      manager->_abstractAdditionalConstructions.emplace_back(stops[i]);
    }
  }
  Destroy(stops[2]->gameObject());
  host.Step();
  Guest* g = Visitor();
  for (int i = 0; i < 400; ++i) {
    VisitorStop* stop = manager->ChooseConstruction();
    ASSERT_NE(stop, nullptr);
    stop->TakeVisitor(g);
  }
  EXPECT_EQ(flow->handedBack, 400) << "every visitor is handed back once";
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
