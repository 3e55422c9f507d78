// The car park's counts in the park: the spaces occupied now follow the cars actually standing on their
// places while the park plays, never go below zero, and every arriving car raises the stored cumulative
// count and tells the visitor quest.
#include "constructions/CarParkController.h"
#include "core/Common.h"
#include "core/ConstructionType.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "ui/CarParkInfoPopup.h"
#include "visitors/CarSlot.h"
#include "visitors/paths/AbstractMovingObject.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/GraphOf.h"
#include "visitors/paths/Graphway.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace cretacea::test {
namespace {

class CarParkCountTest : public ParkTest {
 protected:
  CarParkCountTest() : ParkTest(11) {}

  // Ground places whose car stands on the place's node (a car on its way in or backing out is not parked).
  static int CarsStandingOnTheirPlaces() {
    auto* park = World::Current().FindObjectOfType<CarParkController>();
    Graphway* road = GraphOf<CarPath>();
    if (!park || !road) return -1;
    int n = 0;
    for (const auto& slot : park->ParkLine()->slots) {
      AbstractMovingObject* car = slot->movingObject.Get();
      if (!car || slot->isLocked) continue;
      if (glm::distance(car->transform()->position(), road->GetNodePositon(slot->nodeId)) < 0.05f) ++n;
    }
    return n;
  }
};

TEST_F(CarParkCountTest, TheOccupiedSpacesFollowTheCarsParkedWhileTheParkPlays) {
  OpenGame();
  ASSERT_NE(World::Current().FindObjectOfType<CarParkInfoPopup>(), nullptr);
  auto* park = World::Current().FindObjectOfType<CarParkController>();
  ASSERT_FALSE(park->isOpenedBasement()) << "a new park parks on the ground only";
  int samples = 0, withCars = 0;
  for (int second = 0; second < 240; ++second) {
    host.RunFor(1.0);
    int standing = CarsStandingOnTheirPlaces();
    // A car whose driver is back is counted out at once and starts backing out on the next frame.
    if (Common::AmountCarOccupied != standing) {
      host.Step();
      standing = CarsStandingOnTheirPlaces();
    }
    ASSERT_EQ(Common::AmountCarOccupied, standing) << "after " << second + 1 << " s";
    ++samples;
    if (standing > 0) ++withCars;
  }
  EXPECT_GT(withCars, samples / 2) << "cars parked for most of the time";
}

TEST_F(CarParkCountTest, ArrivingCarsRaiseTheCumulativeCountAndTellTheQuestWhileLeavingNeverGoesBelowZero) {
  GameDataManager::SetVisitorConstruction(ConstructionType::CAR_PARK, 40);
  GameDataManager::SetVisitorQuestConstruction(ConstructionType::CAR_PARK, 40);
  OpenGame();
  auto* popup = World::Current().FindObjectOfType<CarParkInfoPopup>();
  ASSERT_NE(popup, nullptr);
  MessageBus& bus = MessageBus::Current();
  std::vector<int> told;
  bus.AddListener("CAR_PARKVISITOR", [&told](const Message& m) { told.push_back(m.GetInt().value_or(-1)); });
  const int before = popup->amountCarOccupied();
  ASSERT_GE(before, 40) << "the stored count is where counting goes on";

  // Nobody parked: a departure leaves the count at zero.
  Common::AmountCarOccupied = 0;
  bus.Send("CarOut");
  EXPECT_EQ(Common::AmountCarOccupied, 0);

  bus.Send("CarIn");
  bus.Send("CarIn");
  bus.Send("CarOut");
  bus.Send("CarOut");
  bus.Send("CarOut");
  bus.Send("CarIn");
  EXPECT_EQ(Common::AmountCarOccupied, 1);
  EXPECT_EQ(popup->amountCarOccupied(), before + 3) << "departures never lower the cumulative count";
  EXPECT_EQ(GameDataManager::GetVisitorConstruction(ConstructionType::CAR_PARK), before + 3);
  EXPECT_EQ(GameDataManager::GetVisitorQuestConstruction(ConstructionType::CAR_PARK), before + 3);
  const std::vector<int> expected{before + 1, before + 2, before + 3};
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(std::vector<int>(told.end() - 3, told.end()), expected);
  GameObject* text = popup->gameObject()->FindChildByName("OccupiedTxt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<Label>()->text(), "1");
}

}  // namespace
}  // namespace cretacea::test
