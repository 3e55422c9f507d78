// The message-to-scene bridges: each raises its scene event on its message, the build bridge only for
// its own attraction, and a bridge that is gone no longer reacts.
#include "RoadKit.h"
#include "constructions/EventBuildNewConstruction.h"
#include "constructions/EventCallship.h"
#include "constructions/EventUpgradeCamera.h"
#include "constructions/EventUpgradeSecurityCarParking.h"

namespace cretacea::test {
namespace {

// Builds four bridges, sends messages on the bus and counts how often each bridge's scene event
// fires. The counters then show three things: which messages a bridge answers, that a direct call
// also raises the event, and that destroyed bridges stay silent.
class EventBuildNewConstructionTest : public RoadTest {};

TEST_F(EventBuildNewConstructionTest, EachBridgeRaisesItsEventOnItsMessage) {
  int built = 0, ship = 0, camera = 0, guard = 0;
  EventBuildNewConstruction* build;
  EventCallship* call;
  EventUpgradeCamera* cam;
  EventUpgradeSecurityCarParking* security;
  {
    // This scope closes before the first message is sent, so the bridges' creation steps have run
    // by then.
    BuildScope scope;
    build = CreateObject("Build")->AddComponent<EventBuildNewConstruction>();
    build->_constructionType = ConstructionType::CINEMA;
    build->onBuildConstruction.push_back([&] { ++built; });
    call = CreateObject("Ship")->AddComponent<EventCallship>();
    // This event has the same field name as the guard bridge's, so separate counters keep the two
    // apart.
    call->upgradeSecurityCarParkingEvent.push_back([&] { ++ship; });
    cam = CreateObject("Camera")->AddComponent<EventUpgradeCamera>();
    cam->upgradeCameraEvent.push_back([&] { ++camera; });
    security = CreateObject("Guard")->AddComponent<EventUpgradeSecurityCarParking>();
    security->upgradeSecurityCarParkingEvent.push_back([&] { ++guard; });
  }
  MessageBus& bus = MessageBus::Current();
  bus.Send("BuildNewConstruction", ConstructionType::WHEEL);
  bus.Send("BuildNewConstruction");
  EXPECT_EQ(built, 0) << "another attraction, or none, leaves the event alone";
  bus.Send("BuildNewConstruction", ConstructionType::CINEMA);
  bus.Send("CallShip", 3);
  bus.Send("UpgradeCamera");
  bus.Send("UpgradeSecurity");
  EXPECT_EQ(built, 1);
  EXPECT_EQ(ship, 1);
  EXPECT_EQ(camera, 1);
  EXPECT_EQ(guard, 1);
  // Calling the method directly needs no message; ship and guard go from 1 to 2 while camera stays
  // at 1.
  call->UpgradeEvent();
  security->UpgradeEvent();
  EXPECT_EQ(ship, 2);
  EXPECT_EQ(guard, 2);

  // Gone before the next messages: no reaction.
  for (Component* c : std::initializer_list<Component*>{build, call, cam, security}) Destroy(c->gameObject());
  // The step lets the destruction take effect before the messages are repeated.
  host.Step();
  bus.Send("BuildNewConstruction", ConstructionType::CINEMA);
  bus.Send("CallShip", 3);
  bus.Send("UpgradeCamera");
  bus.Send("UpgradeSecurity");
  // A bridge that still listened would push its count one higher than before.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(ship, 2);
  EXPECT_EQ(camera, 1);
  EXPECT_EQ(guard, 2);
}

}  // namespace
}  // namespace cretacea::test
