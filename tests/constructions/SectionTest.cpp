// Park sections: an unbuilt section cannot be tapped, a built one opens its attraction's popup, and
// the land changes from wild to built; the kinds' names as messages and keys compose them.
#include "ConstructionKit.h"
#include "TapScene.h"
#include "constructions/Cinema.h"
#include "constructions/ModelLevelData.h"
#include "constructions/SectionObjectManager.h"
#include "constructions/UpgradeType.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"
#include "platform/input/InputInjector.h"
#include "platform/input/PointerRouter.h"

namespace cretacea::test {
namespace {

// Builds a cinema site with an optional stretch of land, sends the build message and taps, then
// checks colliders, popup messages and the scale of the scenery. Site must run before Tap, since
// it sets up the tap scene and the attraction's entry in the manager. The land tests follow one
// timeline: wild objects shrink away first, built ones appear after a wait and then grow. Two
// plain tests without a scene pin the texts and numbers of the enums and the rules for reading a
// table of model levels.
class SectionTest : public ConstructionTest {
 protected:
  // A cinema site, optionally with the section's land, and a camera looking at the tap target.
  Cinema* Site(bool withLand) {
    if (withLand) {
      // The land exists before the sections take their creation step, as in the park scene.
      BuildScope build;
      land = CreateObject("Land")->AddComponent<SectionObjectManager>();
      land->_sectionEnum = SectionEnum::Section1;
      // Wild objects get scale 2 and built ones scale 3, so a check can tell an object's own size
      // from zero, from the default of 1 and from the other group's size.
      for (int i = 0; i < 2; ++i) {
        GameObject* tree = CreateObject("Tree" + std::to_string(i));
        tree->transform()->SetLocalScale(Vec3(2.f));
        land->wildObjects.emplace_back(tree->transform());
        GameObject* house = CreateObject("House" + std::to_string(i));
        house->transform()->SetLocalScale(Vec3(3.f));
        land->buildedObjects.emplace_back(house->transform());
      }
    }
    // The entry is added while the attraction is being made, when there is no finished pointer to
    // store yet, so it starts out null. The line after the call fills it in through back(), which
    // needs this entry to still be the last one in the list.
    Cinema* c = MakeAttraction<Cinema>(RideData(ConstructionType::CINEMA, 4, 4), 4, [&](Cinema*) {
      manager->playableConstructionInfos.push_back({"cinema", Ref<AbstractPlayableConstruction>(nullptr)});
    });
    manager->playableConstructionInfos.back().playableConstruction = Ref<AbstractPlayableConstruction>(c);
    MakeTapScene();
    host.Step();
    return c;
  }
  void Tap() {
    // The tap is injected first and then two frames run, so callers can read the popup count as
    // soon as Tap returns.
    InputInjector::TapAt({500, 500});
    host.Step(2);
  }
  BoxCollider* TapCollider() const { return tap->gameObject()->GetComponent<BoxCollider>(); }
  static Vec3 Scale(const Ref<Transform>& t) { return t->localScale(); }
  SectionObjectManager* land = nullptr;
};

TEST_F(SectionTest, OnlyABuiltSectionOpensItsAttractionsPopup) {
  for (bool withLand : {true, false}) {
    SCOPED_TRACE(withLand ? "with its land" : "without a land manager");
    // googletest already runs SetUp once before the body and TearDown once after it. Calling them
    // here gives both rounds a fresh world, but it also means that both must bear being run twice
    // in a row.
    SetUp();
    Site(withLand);
    MessageCounter opened;
    opened.Listen("OpenPopupConstruction_");
    EXPECT_FALSE(TapCollider()->enabled()) << "off from creation";
    EXPECT_EQ(tap->constructionType, ConstructionType::CINEMA) << "the attraction wrote its kind";
    Tap();
    EXPECT_EQ(opened.count(), 0) << "an unbuilt section opens nothing";

    // No frame is stepped between this message and the collider check, so the section has to react
    // inside Send itself.
    MessageBus::Current().Send("BuildNewConstruction", ConstructionType::CINEMA);
    EXPECT_TRUE(TapCollider()->enabled());
    Tap();
    // This is an ASSERT because the next line reads payloads[0], which does not exist if no popup
    // message came.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(std::any_cast<ConstructionType>(opened.payloads[0]), ConstructionType::CINEMA);
    TearDown();
  }
}

TEST_F(SectionTest, BuildingTurnsTheWildLandIntoBuiltScenery) {
  Site(true);
  host.RunFor(1.2);  // the wild land has popped in
  EXPECT_EQ(Scale(land->wildObjects[0]), Vec3(2.f));
  EXPECT_FALSE(land->buildedObjects[0]->gameObject()->activeSelf()) << "built scenery hidden until built";

  MessageBus::Current().Send("BuildNewConstruction", ConstructionType::CINEMA);
  host.RunFor(1.2);
  EXPECT_EQ(Scale(land->wildObjects[1]), Vec3(0.f)) << "the wild land shrank away";
  EXPECT_TRUE(land->wildObjects[1]->gameObject()->activeSelf()) << "at zero size, still active";
  EXPECT_FALSE(land->buildedObjects[0]->gameObject()->activeSelf()) << "the built scenery waits 1.6 s";
  // This makes 1.2 + 0.5 = 1.7 s since the build message, just past the 1.6 s wait. The following
  // 1.2 s bring it to 2.9 s, which leaves about 1.3 s for the built scenery to grow to full size.
  host.RunFor(0.5);
  EXPECT_TRUE(land->buildedObjects[0]->gameObject()->activeSelf());
  host.RunFor(1.2);
  EXPECT_EQ(Scale(land->buildedObjects[1]), Vec3(3.f)) << "popped in to its own size";
}

TEST_F(SectionTest, TheWildLandComesBackToItsOwnSize) {
  Site(true);
  host.RunFor(1.2);
  // Here the section is driven directly, without the build message. By the time the wild land is
  // called back its scale has gone to zero, so the 2 expected at the end has to come from a
  // remembered size and not from the current one.
  playSection->DeactivateWildAreaObject();
  playSection->ActivateBuildAreaObject();
  host.RunFor(1.2);
  playSection->ActivateWildAreaObject();
  playSection->DeactivateBuildAreaObject();
  host.RunFor(1.2);
  EXPECT_EQ(Scale(land->wildObjects[0]), Vec3(2.f));
  EXPECT_FALSE(land->buildedObjects[0]->gameObject()->activeSelf());
}

TEST(ConstructionNamesTest, MemberNamesFormTheMessages) {
  struct Case {
    ConstructionType type;
    UpgradeType upgrade;
    const char* message;
  };
  const Case cases[] = {
      {ConstructionType::BALLOON, UpgradeType::_UPGRADE_TICKET_PRICE, "BALLOON_UPGRADE_TICKET_PRICE"},
      {ConstructionType::UpDownGame, UpgradeType::_UPGRADE_QUEUE, "UpDownGame_UPGRADE_QUEUE"},
      {ConstructionType::CAR_PARK, UpgradeType::_UPGRADE_PARKING_SPACE, "CAR_PARK_UPGRADE_PARKING_SPACE"},
      {ConstructionType::BUILD_NEW_GAME_IN_PARK, UpgradeType::_BUILD_GAME_BALLOON,
       "BUILD_NEW_GAME_IN_PARK_BUILD_GAME_BALLOON"},
      {ConstructionType::ENTRANCE_TICKETS, UpgradeType::_UPGRADE_BUILD_NEW_TICKET_SUCCESS,
       "ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET_SUCCESS"},
  };
  // The upgrade names carry their own leading underscore, which acts as the separator: BALLOON
  // followed by _UPGRADE_TICKET_PRICE. Renaming a member of either enum therefore changes the
  // message text that senders and listeners must agree on.
  for (const Case& c : cases) EXPECT_EQ(ToString(c.type) + ToString(c.upgrade), c.message);
  EXPECT_EQ(static_cast<int>(UpgradeType::_UPGRADE_TICKET_PRICE_SUCCESS), 13);
  // A value without a name is printed as its number instead of failing.
  EXPECT_EQ(ToString(static_cast<UpgradeType>(17)), "17");
  EXPECT_EQ(ToString(SectionEnum::Section9), "Section9");
  // Section9 exists but the number 9 is no section, so the digit in a section's name is not its
  // numeric value.
  EXPECT_FALSE(IsDefined(static_cast<SectionEnum>(9)));
}

TEST(ModelTableDataTest, LevelsMustRiseFromZero) {
  struct Case {
    const char* json;
    const char* error;  // nullptr: reads
  };
  // Gaps between levels are fine, as 0 followed by 5 shows, but a table starting at 1 or repeating
  // 0 is refused.
  const Case cases[] = {
      {R"({"_modelLevelDatas":[{"level":0,"url":"A"},{"level":5,"url":"B"}]})", nullptr},
      {R"({"_modelLevelDatas":[{"level":1,"url":"A"}]})", "level 0"},
      {R"({"_modelLevelDatas":[{"level":0,"url":"A"},{"level":0,"url":"B"}]})", "rise"},
      {R"({"_modelLevelDatas":[{"level":0,"url":""}]})", "model template"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    nlohmann::json doc = ParseJson(c.json, "Models.json");
    JsonReader at(doc, "Models.json");
    if (!c.error) {
      auto table = at.As<ModelLevelDataScriptableObject>();
      EXPECT_EQ(table.ModelLevelDatas().size(), 2u);
      EXPECT_EQ(table.ModelLevelDatas()[1].url, "B");
      continue;
    }
    // Parsing has already succeeded outside the try block, so the error caught here comes from
    // reading the table. Just a fragment of its text is compared, which leaves the rest of the
    // wording free to change.
    try {
      at.As<ModelLevelDataScriptableObject>();
      ADD_FAILURE() << "read a bad table";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace cretacea::test
