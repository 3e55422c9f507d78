// The attraction manager's builds (at start, on purchase, never twice), its sections, the upgrade
// visuals by level and the two build objects.
#include "ConstructionKit.h"
#include "constructions/Cinema.h"
#include "constructions/ConstructionManager.h"
#include "constructions/ConstructionUpgrade.h"
#include "constructions/RollerCoaster.h"
#include "constructions/SectionObjectManager.h"
#include "core/LevelUpFx.h"
#include "platform/render/ParticleSystem.h"

namespace cretacea::test {
namespace {

// Checks how attractions and their visuals come into the park in answer to stored progress and
// messages. Park() lists two cinemas and a roller coaster with the manager, and a counter records
// the build announcements the manager sends. The build tests compare the manager's list of built
// attractions with those announcements, at start and after purchase messages. The remaining tests
// look up sections, follow the upgrade pieces as the level rises, and switch on two build objects
// by message.
class ManagerTest : public ConstructionTest {
 protected:
  // Two cinemas and a roller coaster listed with the manager; the roller coaster stands from the start.
  void Park() {
    // The data names the roller coaster first, while the manager's own list below starts with the
    // cinemas. The two orders differ so that a test can tell which one the builds follow.
    MakeStore({RideData(ConstructionType::ROLLER_COASTER, 4, 4), RideData(ConstructionType::CINEMA, 4, 4)});
    MakeGraph(4);
    MakeManager(4);
    BuildScope build;
    for (const char* name : {"CinemaA", "CinemaB"}) {
      auto* c = CreateObject(name)->AddComponent<Cinema>();
      manager->playableConstructionInfos.push_back({name, Ref<AbstractPlayableConstruction>(c)});
      cinemas.push_back(c);
    }
    coaster = CreateObject("Coaster")->AddComponent<RollerCoaster>();
    manager->playableConstructionInfos.push_back({"coaster", Ref<AbstractPlayableConstruction>(coaster)});
  }
  // Gives the announced kinds in order of arrival. The cast throws if an announcement carries
  // anything but a ConstructionType, which fails the test.
  std::vector<ConstructionType> Announced() const {
    std::vector<ConstructionType> out;
    for (const auto& p : built.payloads) out.push_back(std::any_cast<ConstructionType>(p));
    return out;
  }
  std::vector<Cinema*> cinemas;
  RollerCoaster* coaster = nullptr;
  // Counts nothing until a test calls Listen, so each test chooses from which moment announcements
  // matter.
  MessageCounter built;
};

// Ownership is stored per kind, not per object: the single CINEMA entry brings up both cinemas. It
// has to be stored before the park starts, since the builds are made from it one second later.
TEST_F(ManagerTest, OwnedAttractionsAreBuiltOneSecondAfterStart) {
  prefs.SetInt("IsGameBuiledCINEMA", 1);
  Park();
  built.Listen("OnBuildConstruction");
  host.Step();
  host.RunFor(0.95);
  EXPECT_TRUE(manager->GetListPlayableConstruction().empty());
  host.RunFor(0.1);
  ASSERT_EQ(manager->GetListPlayableConstruction().size(), 3u);
  EXPECT_EQ(manager->GetListPlayableConstruction()[0].Get(), coaster) << "in the order of the attraction data";
  EXPECT_EQ(manager->GetListPlayableConstruction()[1].Get(), cinemas[0]);
  EXPECT_EQ(manager->GetListPlayableConstruction()[2].Get(), cinemas[1]);
  EXPECT_EQ(Announced(), (std::vector<ConstructionType>{ConstructionType::ROLLER_COASTER, ConstructionType::CINEMA,
                                                        ConstructionType::CINEMA}))
      << "two cinemas, two announcements";
}

// An attraction is built at most once, and one purchase message builds every listed attraction of
// its kind. The list therefore goes from 1 to 3 with the first message and stays there.
TEST_F(ManagerTest, ABuildMessageBuildsWhatIsNotBuiltYet) {
  Park();
  host.Step();
  host.RunFor(1.1);
  // Listening starts after the builds at start, so the count holds just what the messages below
  // cause.
  built.Listen("OnBuildConstruction");
  ASSERT_EQ(manager->GetListPlayableConstruction().size(), 1u) << "the roller coaster";

  MessageBus::Current().Send("BuildNewConstruction", ConstructionType::CINEMA);
  EXPECT_EQ(manager->GetListPlayableConstruction().size(), 3u);
  EXPECT_EQ(built.count(), 2);

  MessageBus::Current().Send("BuildNewConstruction", ConstructionType::CINEMA);
  MessageBus::Current().Send("BuildNewConstruction", static_cast<int>(ConstructionType::ROLLER_COASTER));
  EXPECT_EQ(manager->GetListPlayableConstruction().size(), 3u) << "already built: nothing happens";
  EXPECT_EQ(built.count(), 2);

  LogCapture cap;
  // A payload that names the kind as text is refused with an error. A valid kind that no listed
  // attraction has, such as WHEEL, simply builds nothing.
  MessageBus::Current().Send("BuildNewConstruction", std::string("CINEMA"));
  EXPECT_EQ(cap.Count(LogLevel::Error, "without a construction kind"), 1);
  MessageBus::Current().Send("BuildNewConstruction", ConstructionType::WHEEL);
  EXPECT_EQ(manager->GetListPlayableConstruction().size(), 3u) << "no attraction of that kind";
}

TEST_F(ManagerTest, SectionsByNumber) {
  Park();
  EXPECT_EQ(manager->GetInfoPlaySection(SectionEnum::Section1), playSection);
  EXPECT_EQ(manager->GetInfoPlaySection(SectionEnum::Section2), nullptr);
}

// A piece is on once its level is at most one above the current one. At level 2 the pieces for 1
// and 3 show and the one for 6 does not; 3 still leaves it off, and 5 turns it on because 6 is 5 +
// 1.
TEST_F(ManagerTest, UpgradeVisualsFollowTheLevel) {
  prefs.SetInt("LevelTicketPriceCINEMA", 2);
  MakeStore({RideData(ConstructionType::CINEMA, 4, 4)});
  std::vector<GameObject*> pieces;
  ConstructionUpgrade* visuals = nullptr;
  ParticleSystem* firework = nullptr;
  {
    BuildScope build;
    // The firework exists before the upgrade visuals take their creation step.
    GameObject* fx = CreateObject("LevelUpFx");
    firework = CreateObject("Firework", fx->transform())->AddComponent<ParticleSystem>();
    fx->AddComponent<LevelUpFx>()->LvupParticle = Ref<ParticleSystem>(firework);
    visuals = CreateObject("Visuals")->AddComponent<ConstructionUpgrade>();
    visuals->_constructionType = ConstructionType::CINEMA;
    for (int level : {1, 3, 6}) {
      GameObject* piece = CreateObject("Piece" + std::to_string(level));
      // Pieces start switched off, so one found active was turned on by the upgrade visuals.
      piece->SetActive(false);
      visuals->_subObjects.push_back({Ref<GameObject>(piece), level});
      pieces.push_back(piece);
    }
  }
  auto fireworks = [&] { return firework->playCount(); };
  EXPECT_EQ(fireworks(), 1) << "once as the park starts";
  EXPECT_TRUE(pieces[0]->activeSelf());
  EXPECT_TRUE(pieces[1]->activeSelf()) << "level 3 is on at level 2";
  EXPECT_FALSE(pieces[2]->activeSelf());

  // The piece for level 3 was already on, so this upgrade turns on nothing new and the firework
  // stays silent. The upgrade to 5 reveals a piece and plays it.
  MessageBus::Current().Send("CINEMA_UPGRADE_TICKET_PRICE_SUCCESS", 3);
  EXPECT_FALSE(pieces[2]->activeSelf());
  EXPECT_EQ(fireworks(), 1);
  MessageBus::Current().Send("CINEMA_UPGRADE_TICKET_PRICE_SUCCESS", 5);
  EXPECT_TRUE(pieces[2]->activeSelf());
  EXPECT_EQ(fireworks(), 2);
}

// The car park takes its level from the parking space preference, not from a ticket price. Level 4
// shows the piece for 5 by the same one-ahead rule, and it does so as soon as the BuildScope
// closes, without a step of the host.
TEST_F(ManagerTest, TheCarParkVisualsFollowItsParkingLevel) {
  prefs.SetInt("CurrentParkSpacing", 4);
  MakeStore({});
  ConstructionUpgrade* visuals = nullptr;
  GameObject* piece = nullptr;
  {
    BuildScope build;
    visuals = CreateObject("Visuals")->AddComponent<ConstructionUpgrade>();
    visuals->_constructionType = ConstructionType::CAR_PARK;
    piece = CreateObject("Piece");
    piece->SetActive(false);
    visuals->_subObjects.push_back({Ref<GameObject>(piece), 5});
  }
  EXPECT_TRUE(piece->activeSelf());
}

TEST_F(ManagerTest, BuildObjectsShowOnTheirMessages) {
  MakeStore({});
  ConstructionManager* cm = CreateObject("ConstructionManager")->AddComponent<ConstructionManager>();
  GameObject* wheel = CreateObject("Wheel");
  GameObject* coasterGo = CreateObject("Coaster");
  // Both objects start hidden, so the checks also show that a message leaves the other object
  // alone.
  wheel->SetActive(false);
  coasterGo->SetActive(false);
  cm->gameFerrisWheel = Ref<GameObject>(wheel);
  cm->gameRollerCoaster = Ref<GameObject>(coasterGo);
  host.Step();
  EXPECT_EQ(ConstructionManager::instance(), cm);
  MessageBus::Current().Send("BUILD_NEW_GAME_IN_PARK_BUILD_GAME_FERRIS_WHEEL");
  EXPECT_TRUE(wheel->activeSelf());
  EXPECT_FALSE(coasterGo->activeSelf());
  MessageBus::Current().Send("BUILD_NEW_GAME_IN_PARK_BUILD_GAME_ROLLER_COASTER");
  EXPECT_TRUE(coasterGo->activeSelf());
}

}  // namespace
}  // namespace cretacea::test
