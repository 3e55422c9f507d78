// The car park's and the entrance's scenery and purchase listeners in the park: a stored parking level
// opens the matching fences, trees, rock and roof; the popups' purchase messages open spaces and booths
// whose look and lines follow; the barrier lets cars in; the camera and guard bridges raise their
// objects; and none of it logs an error.
#include "constructions/CarParkController.h"
#include "constructions/ContructionCountDown.h"
#include "constructions/TicketEntrance.h"
#include "platform/bus/MessageBus.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "ui/CooldownUI.h"
#include "visitors/Guest.h"
#include "visitors/Line.h"
#include "visitors/Slot.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace cretacea::test {
namespace {

// Checks that the scenery of the car park and the entrance follows stored upgrades and purchase
// messages. The helpers find objects by name and judge them by active flags and by the scale of
// their pieces, because trees and rocks shrink away over time instead of just being switched off.
// The tests therefore let simulated time pass between a change and the look at its result. Where a
// test sends a purchase message, it goes straight onto the bus without a popup and without writing
// the stored level.
class BackupCarParkTest : public ParkTest {
 protected:
  BackupCarParkTest() : ParkTest(5) {}

  // A missing object is recorded as a failure under its name and null is returned. EXPECT is used
  // because ASSERT cannot leave a function that returns a value. The helpers below test for null
  // before going on.
  static GameObject* Obj(const std::string& name) {
    GameObject* go = World::Current().Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  static int ShownFences() {
    int n = 0;
    // All 24 fences are looked up by number, so one that cannot be found fails the test even where
    // it would not be shown.
    for (int i = 1; i <= 24; ++i)
      if (GameObject* f = Obj("Fence " + std::to_string(i)); f && f->activeInHierarchy()) ++n;
    return n;
  }
  // Every piece of the object at its full size (a piece that shrank away is at 0).
  static bool Standing(const std::string& name) {
    GameObject* go = Obj(name);
    if (!go || !go->activeInHierarchy()) return false;
    for (Transform* piece : go->transform()->children())
      if (piece->localScale().x < 0.99f) return false;
    return true;
  }
  // Not the opposite of Standing: a group with a piece at scale 0.5 is neither, so checking both
  // catches a group stuck halfway. The active flag plays no part here, and an object without
  // children passes.
  static bool Gone(const std::string& name) {
    GameObject* go = Obj(name);
    if (!go) return false;
    for (Transform* piece : go->transform()->children())
      if (piece->localScale().x > 0.01f) return false;
    return true;
  }
  static int OpenGroundPlaces() {
    auto* park = World::Current().FindObjectOfType<CarParkController>();
    int n = 0;
    // Only the ground line is counted. Basement places have their own number, read through
    // basementSlot.
    for (const auto& slot : park->ParkLine()->slots)
      if (!slot->isLocked) ++n;
    return n;
  }
  // Warnings are let through here; only errors fail the test.
  static void ExpectNoErrors(const LogCapture& cap) {
    std::string errors;
    for (const LogLine& l : cap.Lines())
      if (l.level == LogLevel::Error) errors += l.text + "\n";
    EXPECT_EQ(cap.Errors(), 0) << errors;
  }
};

TEST_F(BackupCarParkTest, AStoredParkingLevelAndStoredPurchasesShowTheMatchingScenery) {
  struct Case {
    int level;  // 8 spaces, then 7 more a level; the ground holds 24
    int fences;
    int groupsGone;
    bool basement;
    bool bought;
  };
  // At level 1 there are 8 + 7 = 15 spaces and so 15 fences. At level 3 there would be 8 + 21 =
  // 29, more than the ground's 24, so the fences end at 24 and the basement is expected.
  for (Case c : {Case{0, 8, 1, false, false}, Case{1, 15, 2, false, true}, Case{3, 24, 3, true, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    // Every case needs a fresh park, so the loop runs the fixture's SetUp and TearDown itself. The
    // test framework also calls them around the whole test, so the fixture has to accept SetUp
    // twice in a row at the start and TearDown twice at the end.
    SetUp();
    LogCapture cap;
    prefs.SetInt("CurrentParkSpacing", c.level);
    prefs.SetInt("IsUpgradeSecurityCamera", c.bought ? 1 : 0);
    prefs.SetInt("IsUpgradeSecurityGuard", c.bought ? 1 : 0);
    OpenGame();
    // Looked at before any time has passed: the tower and the guard are there as the park opens,
    // while the fences and trees get 1.3 s to settle.
    EXPECT_EQ(Obj("WatchTower")->activeSelf(), c.bought);
    EXPECT_EQ(Obj("SecurityMan")->activeSelf(), c.bought);
    host.RunFor(1.3);
    EXPECT_EQ(ShownFences(), c.fences);
    // The groups go in order and stay gone. With two gone, groups 1 and 2 have shrunk away and
    // group 3 still stands.
    for (int g = 1; g <= 3; ++g) {
      const std::string group = "TreesAndRocks " + std::to_string(g);
      EXPECT_EQ(Gone(group), g <= c.groupsGone) << group;
      EXPECT_EQ(Standing(group), g > c.groupsGone) << group;
    }
    EXPECT_EQ(Gone("BasementRock"), c.basement);
    EXPECT_EQ(Standing("BasementRoof"), c.basement);
    EXPECT_FALSE(Obj("BasementRoof")->activeSelf() && !c.basement) << "the roof stays hidden until the basement";
    ExpectNoErrors(cap);
    TearDown();
  }
}

TEST_F(BackupCarParkTest, TheParkingUpgradeMessageOpensSpacesAndTheFencesTreesRockAndRoofFollow) {
  LogCapture cap;
  OpenGame();
  host.RunFor(1.3);
  ASSERT_EQ(OpenGroundPlaces(), 8);
  MessageBus& bus = MessageBus::Current();
  bus.Send("CAR_PARK_UPGRADE_PARKING_SPACE", 7);
  host.RunFor(1.0);
  EXPECT_EQ(OpenGroundPlaces(), 8) << "the ground places open 1.1 s after the purchase";
  host.RunFor(1.6);
  EXPECT_EQ(OpenGroundPlaces(), 15);
  EXPECT_EQ(ShownFences(), 15) << "a fence for every opened place";
  EXPECT_TRUE(Gone("TreesAndRocks 2"));
  EXPECT_TRUE(Standing("TreesAndRocks 3"));

  bus.Send("CAR_PARK_UPGRADE_PARKING_SPACE", 7);
  host.RunFor(2.6);
  // 15 + 7 = 22, two short of the ground's limit, so the rock over the basement is still in place.
  EXPECT_EQ(OpenGroundPlaces(), 22);
  EXPECT_TRUE(Gone("TreesAndRocks 3"));
  EXPECT_TRUE(Standing("BasementRock"));
  // Past the ground's 24 places: the whole upgrade goes to the basement; the rock goes, the roof comes.
  bus.Send("CAR_PARK_UPGRADE_PARKING_SPACE", 7);
  host.RunFor(0.5);
  EXPECT_FALSE(Obj("BasementRoof")->activeSelf()) << "the roof comes 0.7 s later";
  host.RunFor(1.0);
  EXPECT_TRUE(Gone("BasementRock"));
  EXPECT_TRUE(Standing("BasementRoof"));
  // An upgrade is not split: 22 + 7 = 29 would pass 24, so the two free ground places stay closed
  // and all 7 spaces are counted in the basement.
  EXPECT_EQ(OpenGroundPlaces(), 22);
  EXPECT_EQ(World::Current().FindObjectOfType<CarParkController>()->basementSlot(), 7);
  ExpectNoErrors(cap);
}

TEST_F(BackupCarParkTest, TheBarrierOpensForTheFirstCarAndThePurchaseBridgesRaiseTowerAndGuard) {
  LogCapture cap;
  OpenGame();
  // The bar is a child of its arm, so its world height rises as the arm swings up. That height is
  // measured at the start and used as the baseline for both arms.
  Transform* bar = Obj("CarParkBarrier")->FindChildByName("Arm 1")->FindChildByName("Bar")->transform();
  Transform* bar2 = Obj("CarParkBarrier")->FindChildByName("Arm 2")->FindChildByName("Bar")->transform();
  const float closed = bar->position().y;
  EXPECT_NEAR(bar2->position().y, closed, 1e-3) << "both arms lie across the road at start";
  EXPECT_FALSE(Obj("WatchTower")->activeSelf());
  EXPECT_FALSE(Obj("SecurityMan")->activeSelf());

  int cars = 0;
  // Listening begins before the wait for admission, so a car that parks early is counted too.
  MessageBus::Current().AddListener("CarIn", [&cars](const Message&) { ++cars; });
  auto* park = World::Current().FindObjectOfType<CarParkController>();
  ASSERT_TRUE(host.RunUntil([park] { return park->PropertyhasEmptySlot().Value(); }, 60.0)) << "no car admitted";
  host.RunFor(1.05);
  EXPECT_GT(bar->position().y, closed + 0.5f) << "the first arm swung up";
  EXPECT_GT(bar2->position().y, closed + 0.5f) << "the second arm swung up";
  ASSERT_TRUE(host.RunUntil([&cars] { return cars > 0; }, 30.0)) << "the admitted car parks";

  // The checks after each Send run without a host step, so the objects must be raised during the
  // call. Sending the two messages one at a time shows that the camera purchase does not bring the
  // guard.
  MessageBus::Current().Send("UpgradeCamera");
  EXPECT_TRUE(Obj("WatchTower")->activeSelf());
  EXPECT_FALSE(Obj("SecurityMan")->activeSelf());
  MessageBus::Current().Send("UpgradeSecurity");
  EXPECT_TRUE(Obj("SecurityMan")->activeSelf());
  ExpectNoErrors(cap);
}

TEST_F(BackupCarParkTest, TheBoothBuildMessageOpensABoothWhoseLineVisitorsUseWithItsCheckInTimer) {
  LogCapture cap;
  OpenGame();
  auto* entrance = World::Current().FindObjectOfType<TicketEntrance>();
  ASSERT_EQ(entrance->lines().size(), 4u);
  host.RunFor(0.7);
  EXPECT_TRUE(Obj("BoothFx 1")->activeSelf());
  EXPECT_FALSE(Obj("BoothFx 2")->activeSelf());
  ASSERT_EQ(entrance->barriers().size(), 4u);
  EXPECT_FLOAT_EQ(entrance->barriers()[0]->transform()->localScale().x, 0.f) << "the open booth's barrier is gone";
  EXPECT_FLOAT_EQ(entrance->barriers()[1]->transform()->localScale().x, 1.f);
  CooldownUI* timer = Obj("BoothCooldown 2")->GetComponentInChildren<CooldownUI>(true);
  ASSERT_NE(timer, nullptr);
  ASSERT_EQ(entrance->_cooldownUis.size(), 4u);
  // Object names count from 1 and the entrance's lists from 0, so index 1 is booth 2 here, as it
  // is for the barriers and lines.
  EXPECT_EQ(entrance->_cooldownUis[1].Get(), timer) << "booth 2's timer stands over booth 2";
  EXPECT_FALSE(timer->isCooldowning);
  // The timer is hidden through the alpha of its image, so that is what tells shown from hidden.
  EXPECT_FLOAT_EQ(timer->cooldownImage->color.w, 0.f) << "the timer hides while idle";

  MessageBus& bus = MessageBus::Current();
  bus.Send("ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET");
  const std::shared_ptr<Line> line = entrance->lines()[1];
  EXPECT_FALSE(line->isClosed);
  EXPECT_EQ(line->index, 1);
  EXPECT_TRUE(Obj("BoothFx 2")->activeSelf());
  EXPECT_FALSE(Obj("BoothFx 3")->activeSelf());
  // The booth row's check-in time for the new booth.
  bus.Send("UpgradeEntrance", std::map<std::string, std::string>{{"indexBuilding", "1"}, {"duration", "2.5"}});
  // There is a countdown for each open booth, two by now, while the lines and barriers had four
  // entries from the start.
  ASSERT_EQ(entrance->contructionCountDowns().size(), 2u);
  EXPECT_FLOAT_EQ(entrance->contructionCountDowns()[1]->TimeCountDown(), 2.5f);
  host.RunFor(0.7);
  EXPECT_FLOAT_EQ(entrance->barriers()[1]->transform()->localScale().x, 0.f);

  // A visitor reaches the new booth's head: its bar shows and empties, then the visitor pays.
  int tickets = 0;
  bus.AddListener("BuyTicket_ENTRANCE_TICKETS", [&tickets](const Message&) { ++tickets; });
  ASSERT_TRUE(host.RunUntil([&line] { return line->slots.front()->isObjectInNode; }, 120.0))
      << "no visitor used the new booth";
  Guest* head = dynamic_cast<Guest*>(line->slots.front()->movingObject.Get());
  ASSERT_NE(head, nullptr);
  host.Step(2);
  EXPECT_TRUE(timer->isCooldowning) << "the check-in timer runs while the visitor waits";
  host.RunFor(1.25);
  EXPECT_FLOAT_EQ(timer->cooldownImage->color.w, 1.f) << "and shows";
  // 1.25 s is half of 2.5 s. The tolerance of 0.05 is worth 0.125 s, which takes up the two frames
  // stepped before.
  EXPECT_NEAR(timer->fill(), 0.5f, 0.05f) << "half the 2.5 s check-in is left";
  const int before = tickets;
  // 1.25 + 1.35 = 2.6 s, just past the 2.5 s check-in.
  host.RunFor(1.35);
  // The counter does not tell the booths apart, so the check that this visitor has left the head
  // ties the sale to booth 2.
  EXPECT_GT(tickets, before) << "the visitor paid at the end of the countdown";
  EXPECT_NE(line->slots.front()->movingObject.Get(), head) << "the visitor left the booth's head";
  ExpectNoErrors(cap);
}

}  // namespace
}  // namespace cretacea::test
