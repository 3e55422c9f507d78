// The first island's attractions in the park scene: each bought attraction is built at its section's
// site with its kind's ride mechanism and takes riders who queue, ride, are released and pay; an
// attraction bought while the park runs is built then, an unbought one's section stays wild; and every
// construction's camera spot lies on the construction.
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/AbstractSubPlayableConstructionBase.h"
#include "constructions/CarParkContent.h"
#include "constructions/ConstructionIncome.h"
#include "constructions/GameInParkData.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/SplineGameShowPeople.h"
#include "constructions/SplinePingPongPathGame.h"
#include "constructions/SubBalloon.h"
#include "constructions/SubCinema.h"
#include "constructions/SubFerrisWheel.h"
#include "constructions/SubWaterDino.h"
#include "core/CameraHandler.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/clock/FakeClock.h"
#include "platform/clock/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/render/Shape.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/BackupAttractions.h"
#include "scenes/Scenes.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace cretacea::test {
namespace {

// Plays park sessions and checks attractions from purchase through riding to payment. Purchases
// are either stored before the game opens or stored and announced on the message bus while it
// runs, and the host is then stepped until buildings and models have had time to appear. The
// kKinds table says which mechanism must carry each type's riders, and kAttractionSites says in
// which section the type belongs. Each test maps types to attractions once and keeps those
// pointers, so the attraction objects must outlive the purchases and rides that follow.
class BackupAttractionsTest : public ParkTest {
 protected:
  BackupAttractionsTest() : ParkTest(31) {}

  // The store says every attraction of the list is bought.
  void BuyEverything() {
    // This only writes preferences, so it is called before OpenGame for the park to start with the
    // purchases.
    for (const AttractionSite& at : kAttractionSites)
      prefs.SetInt(ConstString::IsGameBuiled + ToString(at.type), 1);
  }


  static std::map<ConstructionType, AbstractPlayableConstruction*> Attractions() {
    std::map<ConstructionType, AbstractPlayableConstruction*> out;
    // Two attractions of one type would share an entry, the one found later winning, so the size
    // of the map counts types and not objects.
    for (auto* a : World::Current().FindObjectsOfType<AbstractPlayableConstruction>(true)) out[a->constructionType] = a;
    return out;
  }

  // The manager is asked, not the object tree. A world without a manager reads as not built.
  static bool Built(AbstractPlayableConstruction* a) {
    auto* manager = World::Current().FindObjectOfType<PlayableContructionManager>(true);
    return manager && manager->IsBuilt(a);
  }

  // Matches one level exactly, so errors and warnings can be printed apart.
  static std::string Lines(const LogCapture& cap, LogLevel level) {
    std::string out;
    for (const LogLine& l : cap.Lines())
      if (l.level == level) out += l.text + "\n";
    return out;
  }

};

// The ride mechanism each kind carries riders with, found on the attraction's current object tree.
struct Kind {
  ConstructionType type;
  // Used only in the failure message; the predicate below decides.
  const char* mechanism;
  std::function<bool(GameObject*)> has;
};
template <class M>
bool Has(GameObject* go) {
  return go->GetComponentInChildren<M>(true) != nullptr;
}
// A search for SplineGameShowPeople can also turn up a SubWaterDino. The plain Has check would
// then accept the water-dinosaur train on a roller coaster, so that type is ruled out by the cast.
bool PlainTrain(GameObject* go) {
  auto* t = go->GetComponentInChildren<SplineGameShowPeople>(true);
  return t && !dynamic_cast<SubWaterDino*>(t);
}
// One row per type: the row count is compared with the number of attraction types in the park, so
// a new attraction needs a row here. Types with the same mechanism share a predicate, as both
// wheels do, so a match proves the mechanism and not the type.
const Kind kKinds[] = {
    {ConstructionType::ROLLER_COASTER, "train", PlainTrain},
    {ConstructionType::WHEEL, "wheel", Has<SubFerrisWheel>},
    {ConstructionType::BALLOON, "balloons", Has<SubBalloon>},
    {ConstructionType::CINEMA, "cinema seats", Has<SubCinema>},
    {ConstructionType::GROUND_FERRIS, "wheel", Has<SubFerrisWheel>},
    {ConstructionType::RIVER_GAME, "train", PlainTrain},
    {ConstructionType::UpDownGame, "single cars", Has<SplinePingPongPathGame>},
    {ConstructionType::HILL_TRACK, "train", PlainTrain},
    {ConstructionType::WATER_DINO, "water-dinosaur train", Has<SubWaterDino>},
};

TEST_F(BackupAttractionsTest, EveryBoughtAttractionIsBuiltAtItsSiteAndItsVisitorsQueueRideLeaveAndPay) {
  BuyEverything();
  LogCapture cap;
  OpenGame();
  host.RunFor(3.5);  // built 1 s after start, models 1.6 s later, seats a frame after that

  std::map<ConstructionType, AbstractPlayableConstruction*> attractions = Attractions();
  EXPECT_EQ(attractions.size(), std::size(kKinds)) << "one attraction per kind the data sells";
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(ToString(k.type));
    AbstractPlayableConstruction* a = attractions[k.type];
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(Built(a));
    EXPECT_TRUE(k.has(a->gameObject())) << "rides on its " << k.mechanism;
    GameObject* site = nullptr;
    // The site stays null when the type has no row in kAttractionSites, and the assertion after
    // the loop reports it.
    for (const AttractionSite& at : kAttractionSites)
      if (at.type == k.type) {
        EXPECT_EQ(a->sectionEnum, at.section);
        site = World::Current().Find(SiteObjectName(at.section));
      }
    ASSERT_NE(site, nullptr);
    EXPECT_LT(Math::Distance(a->transform()->position(), site->transform()->position()), 0.01f);
    EXPECT_TRUE(site->GetComponent<BoxCollider>()->enabled()) << "the built section opens its popup";
    // The most seats the data opens fit in the cars the mechanism has.
    if (auto* cars = a->gameObject()->GetComponentInChildren<AbstractSubPlayableConstructionBase>(true)) {
      const ConstructionType t = k.type;
      // The total counts the default as its first step, so one step fewer adds seats. With a
      // default of 4, a total of 5 and 2 seats an upgrade, the most is 4 + 4 * 2 = 12, which three
      // cars of four seats just hold.
      const int most = GameDataManager::GetDefaultSeatsConstruction(t) +
                       (GameDataManager::GetTotalSeatsOfConstruction(t) - 1) *
                           GameDataManager::GetAmountSeatsUpgradeConstruction(t);
      EXPECT_GE(static_cast<int>(cars->wheelCars.size()) * cars->numberSeatPerCar, most);
    }
  }

  // Each ticket is credited at the attraction's price (three times for a VIP) just before the ticket
  // message reaches a later listener.
  MessageBus& bus = MessageBus::Current();
  double lastCredit = 0;
  double before = GameDataManager::totalMoney();
  bus.AddListener(ConstString::EventTotalMoneyChange, [&](const Message&) {
    // The balance is taken anew at each change, so the difference covers that change alone. Going
    // from 100 to 130 and then to 135 gives 30 and then 5; without the update the second would
    // read 35.
    lastCredit = GameDataManager::totalMoney() - before;
    before = GameDataManager::totalMoney();
  });
  std::map<ConstructionType, int> tickets;
  std::map<ConstructionType, int> wrongCredits;
  for (const Kind& k : kKinds) {
    const ConstructionType t = k.type;
    // The type is captured by value because t ends with this loop pass, while the listener goes on
    // being called during the run below.
    bus.AddListener(ConstString::BuyTicket + ToString(t), [&, t](const Message& m) {
      ++tickets[t];
      const GameInParkData* data = GameDataManager::GetGameInParkDataFromConstructionType(t);
      // A message that yields no such payload is priced as an ordinary ticket.
      auto vip = m.Get<std::tuple<bool>>();
      const double price = EconomyManager::CalculatorIncomeGameInPark(*data) *
                           (vip && std::get<0>(*vip) ? ConstructionIncome::kVipFactor : 1.0);
      // The tolerance grows with the price: 0.001 at a price of 1,000,000, but never under 1e-9,
      // so small prices are not held to less than rounding allows.
      if (std::abs(lastCredit - price) > 1e-9 * std::max(1.0, price)) ++wrongCredits[t];
    });
  }

  // A ride counts once its riders have been released and the attraction is idle again.
  std::map<ConstructionType, int> rides;
  std::map<ConstructionType, int> riding;
  // Indexing adds a zero for a type that has not finished a ride, so types not seen yet keep the
  // loop going.
  auto allRode = [&] {
    for (const Kind& k : kKinds)
      if (rides[k.type] == 0) return false;
    return true;
  };
  for (long frame = 0; frame < 420L * 60 && !allRode(); ++frame) {
    host.Step();
    for (const Kind& k : kKinds) {
      AbstractPlayableConstruction* a = attractions[k.type];
      // While a ride plays, its highest guest count is kept; the first idle frame after that
      // counts one ride and clears the value. Guest counts of 0, 3 and 2 leave 3, then one ride,
      // and later idle frames add nothing. A ride that plays without guests stays at 0 and is not
      // counted.
      if (a->IsPlaying()) {
        riding[k.type] = std::max(riding[k.type], a->GetNumberOfGuestInLine());
      } else if (riding[k.type] > 0) {
        ++rides[k.type];
        riding[k.type] = 0;
      }
    }
  }

  for (const Kind& k : kKinds) {
    SCOPED_TRACE(ToString(k.type));
    EXPECT_GT(rides[k.type], 0) << "riders rode and were released";
    // Without a ticket sold, the zero wrong credits checked next would prove nothing.
    EXPECT_GT(tickets[k.type], 0);
    EXPECT_EQ(wrongCredits[k.type], 0) << "every ticket credited the ride income";
  }
  EXPECT_EQ(cap.Errors(), 0) << Lines(cap, LogLevel::Error);
  EXPECT_EQ(cap.Count(LogLevel::Warning, ""), 0) << Lines(cap, LogLevel::Warning);
}

TEST_F(BackupAttractionsTest, AnAttractionIsBuiltOnlyOnceBought) {
  LogCapture cap;
  OpenGame();
  host.RunFor(3.5);
  std::map<ConstructionType, AbstractPlayableConstruction*> attractions = Attractions();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(ToString(k.type));
    AbstractPlayableConstruction* a = attractions[k.type];
    ASSERT_NE(a, nullptr);
    const bool owned = k.type == ConstructionType::ROLLER_COASTER;  // every park opens with it
    // Three signs must agree for each type: the manager's answer, the mechanism in the tree and
    // the site's collider. All are present for the coaster and absent for the rest.
    EXPECT_EQ(Built(a), owned);
    EXPECT_EQ(k.has(a->gameObject()), owned) << "no ride stands in an unbought section";
    EXPECT_EQ(World::Current().Find(SiteObjectName(a->sectionEnum))->GetComponent<BoxCollider>()->enabled(), owned);
  }
  // The tree's scale shows the state of the land: 1 while it is wild and 0 once it is built on.
  // The pointer is used again after the purchase, so clearing the land has to shrink the tree and
  // not destroy it.
  GameObject* tree = World::Current().Find("Section2 Tree1");
  ASSERT_NE(tree, nullptr);
  EXPECT_NEAR(tree->transform()->localScale().x, 1.f, 1e-4f) << "the wheel's section is wild land";

  // Bought while the park runs: the wheel is built where the wild land was.
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  MessageBus::Current().Send(ConstString::BuildNewConstruction, ConstructionType::WHEEL);
  host.RunFor(2.0);
  // The pointer comes from the map made before the purchase: the attraction object was there all
  // along, and buying it gives it a model.
  AbstractPlayableConstruction* wheel = attractions[ConstructionType::WHEEL];
  EXPECT_TRUE(Built(wheel));
  ASSERT_NE(wheel->currentModel(), nullptr);
  EXPECT_NE(wheel->currentModel()->GetComponentInChildren<SubFerrisWheel>(), nullptr);
  EXPECT_NEAR(tree->transform()->localScale().x, 0.f, 1e-4f);

  // Two sections that were not bought are looked at as well, to catch a purchase that clears more
  // land than its own.
  for (const char* name : {"Section3 Tree1", "Section7 Tree1"}) {
    GameObject* wild = World::Current().Find(name);
    ASSERT_NE(wild, nullptr) << name;
    EXPECT_NEAR(wild->transform()->localScale().x, 1.f, 1e-4f) << name << " stays wild until bought";
  }
  EXPECT_EQ(cap.Errors(), 0) << Lines(cap, LogLevel::Error);
  EXPECT_EQ(cap.Count(LogLevel::Warning, ""), 0) << Lines(cap, LogLevel::Warning);
}

TEST_F(BackupAttractionsTest, EveryConstructionsCameraSpotLiesOnItAtAZoomTheCameraReaches) {
  BuyEverything();
  OpenGame();
  host.RunFor(3.5);
  CameraHandler* camera = World::Current().FindObjectOfType<CameraHandler>();
  ASSERT_NE(camera, nullptr);
  auto reachable = [&](const std::vector<CameraZoomData>& spots, const std::string& what) {
    // An empty list has to fail by itself, since the loop below would pass over it without a
    // check.
    EXPECT_FALSE(spots.empty()) << what;
    for (const CameraZoomData& s : spots) {
      EXPECT_GE(s.size, camera->zoomOutMin) << what;
      EXPECT_LE(s.size, camera->zoomOutMax) << what;
    }
  };

  std::map<ConstructionType, AbstractPlayableConstruction*> attractions = Attractions();
  const auto& games = GameDataManager::Assets().lstGameInParkData->lstGameInParkContentData;
  EXPECT_EQ(games.size(), std::size(kAttractionSites));
  for (const GameInParkData& game : games) {
    const std::string what = ToString(game.constructionType);
    reachable(game.lstCameraZoomData, what);
    const AttractionSite* site = nullptr;
    // The loop variable must be a reference: its address is kept after the loop and has to point
    // into kAttractionSites, not at a copy that is gone by then.
    for (const AttractionSite& at : kAttractionSites)
      if (at.type == game.constructionType) site = &at;
    ASSERT_NE(site, nullptr) << what << " has no section";
    for (const CameraZoomData& s : game.lstCameraZoomData) {
      EXPECT_TRUE(OnGround(ToString(site->section).c_str(), s.position)) << what << " looks outside its section";
      EXPECT_TRUE(OnGround(SiteObjectName(site->section).c_str(), s.position)) << what << " looks beside its site";
      // A type without an attraction in the scene gives null and skips the distance check; its
      // spots have still been held to the section and the site above.
      if (AbstractPlayableConstruction* a = attractions[game.constructionType]) {
        const Vec3 at = a->transform()->position();
        // Heights are set to 0 on both sides, so only the distance on the ground counts. An
        // attraction at (3, 5, 4) with a spot at (3, 0, 4) is 0 away and not 5.
        EXPECT_LT(Math::Distance(Vec3(at.x, 0.f, at.z), Vec3(s.position.x, 0.f, s.position.z)), 1.f) << what;
      }
    }
  }

  const auto& entrance = GameDataManager::Assets().ticketBuildingData->lstCameraZoomData;
  reachable(entrance, "the entrance");
  for (const CameraZoomData& s : entrance)
    for (const char* booth : {"TicketBooth1", "TicketBooth2", "TicketBooth3", "TicketBooth4"}) {
      GameObject* go = World::Current().Find(booth);
      ASSERT_NE(go, nullptr) << booth;
      const Vec3 b = go->transform()->position();
      EXPECT_LT(Math::Distance(Vec3(b.x, 0.f, b.z), Vec3(s.position.x, 0.f, s.position.z)), 8.f) << booth;
    }
  const auto& carPark = GameDataManager::Assets().carParkContent->lstCameraZoomData;
  reachable(carPark, "the car park");
  for (const CameraZoomData& s : carPark) EXPECT_TRUE(OnGround("CarParkGround", s.position));
}

}  // namespace
}  // namespace cretacea::test
