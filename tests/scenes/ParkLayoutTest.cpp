// The first island's layout file: it builds without a data error, every node id the park's components
// are given exists in its graph (both footpath graphs), and the graph search reaches every node a
// visitor or a car must reach, in the directions they travel.
#include "ServicesTestBase.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/World.h"
#include "scenes/ParkSceneComponents.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GuestPath.h"
#include "visitors/paths/GuestPathSecond.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cretacea::test {
namespace {

using nlohmann::json;

// Checks the layout's numbers without playing the game: a json of node ids is compared with the
// graphs built from the scene file and with the limits in the data assets. SetUp reads the ids;
// tests that need graphs call BuildLayout first, since the three Graphway pointers stay null until
// then. VisitorTargets flattens the visitors' ids into labelled pairs that several tests share.
// Path checks run in two phases: Ask and AskPos queue requests whose answers land in queries, then
// ExpectAllFound steps the host until the answers are in and judges them.
std::vector<int> Ids(const json& list) { return list.get<std::vector<int>>(); }

class ParkLayoutTest : public ServicesTest<> {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The scene file names its components by type, so the types have to be registered before
    // BuildAll meets them. The test that parses its own small document relies on this too.
    RegisterParkSceneComponents();
    nodes = LoadJsonFile(AssetsDir() / "scenes" / "BackupNodes.json");
    data = AssetsDir() / "data";
  }
  // Builds the park's layout as the park scene does and lets the graphs read their nodes.
  void BuildLayout() {
    const auto file = AssetsDir() / "scenes" / "Backup.json";
    // A data error arrives as an exception; it is reported here as a layout that did not build.
    ASSERT_NO_THROW(SceneFile::BuildAll(SceneFile::Load(file), nullptr, file.string()));
    host.Step();
    guests = Graph<GuestPath>();
    guestsSecond = Graph<GuestPathSecond>();
    cars = Graph<CarPath>();
    ASSERT_TRUE(guests && guestsSecond && cars);
  }

  template <class Marker>
  static Graphway* Graph() {
    // The three graphs share the type Graphway, so each is found through the marker component on
    // its object. The result is null when the marker or the Graphway is absent, which BuildLayout
    // turns into a failure.
    Marker* m = World::Current().FindObjectOfType<Marker>();
    return m ? m->gameObject()->template GetComponent<Graphway>() : nullptr;
  }

  // Every node id a visitor is sent to, with who names it.
  std::vector<std::pair<std::string, int>> VisitorTargets() const {
    std::vector<std::pair<std::string, int>> out;
    // The labels are more than message text: LayoutHoldsWhatTheDataCanOpen skips "stroll" and
    // "initial visitor" by exact comparison, so renaming either one changes which ids must be
    // unique. Repeated ids are kept in the list, which lets that check see them.
    auto add = [&](const std::string& who, int id) { out.emplace_back(who, id); };
    const json& entrance = nodes["ticketEntrance"];
    add("entrance pre-node", entrance["_preNodeOfTicketEntrance"]);
    for (const json& line : entrance["slotIdDataLists"])
      for (int id : Ids(line["slotDataList"])) add("booth line place", id);
    for (const json& s : nodes["sections"]) {
      const std::string name = s["object"];
      add(name + " ticket", s["ticketBoothNode"]);
      add(name + " exit", s["outNode"]);
      for (int id : Ids(s["slotIdDataList"]["slotDataList"])) add(name + " queue", id);
      for (int id : Ids(s["foodNodes"])) add(name + " food counter", id);
    }
    const json& manager = nodes["guestManager"];
    add("exit", manager["goAwayNode"]);
    add("basement pick-up", manager["basementGuestInNode"]);
    for (int id : Ids(manager["randomMoveNodes"]["slotDataList"])) add("stroll", id);
    for (int id : Ids(nodes["initGuestAndCar"]["_slotIdRandomNode"]["slotDataList"])) add("initial visitor", id);
    for (int id : Ids(nodes["restroom"]["slotList"])) add("toilet", id);
    for (const json& p : nodes["photoAreas"]) add("photo spot", p["nodePosition"]);
    return out;
  }

  // Requests to the real path search, queued all at once and run to the end.
  struct Query {
    std::string what;
    // Kept apart from found, so that a search without an answer is told from one that answered
    // without a path: the first runs into the time limit, the second is reported by its label.
    bool answered = false;
    bool found = false;
  };
  // Shared with the callbacks, so a record stays valid while the vector grows and when an answer
  // comes after the waiting has ended.
  std::vector<std::shared_ptr<Query>> queries;

  // Adds a record and returns the callback that fills it in. The graph's name joins the label
  // because the same places are asked on both footpath graphs. A path without waypoints counts as
  // not found, so even the request for the entrance pre-node from its own position has to bring at
  // least one waypoint.
  GwPathCallback Answer(Graphway* g, const std::string& what) {
    auto q = std::make_shared<Query>();
    q->what = what + " (" + g->name() + ")";
    queries.push_back(q);
    return [q](std::optional<std::vector<GwWaypoint>> path) {
      q->answered = true;
      q->found = path.has_value() && !path->empty();
    };
  }
  void Ask(Graphway* g, const Vec3& from, int to, const std::string& what) { g->PathFind(from, to, Answer(g, what)); }
  // Ends at a free position instead of a node id, as for a visitor walking back to a parked car.
  void AskPos(Graphway* g, const Vec3& from, const Vec3& to, const std::string& what) {
    g->PathFindWithPos(from, to, Answer(g, what));
  }
  void ExpectAllFound() {
    // Waits for the last answer before judging, so one run lists each missing path instead of
    // stopping at the first. With nothing queued the condition holds at once.
    ASSERT_TRUE(host.RunUntil(
        [this] {
          return std::all_of(queries.begin(), queries.end(), [](const auto& q) { return q->answered; });
        },
        120.0));
    for (auto& q : queries) EXPECT_TRUE(q->found) << "no path: " << q->what;
  }

  json nodes;
  std::filesystem::path data;
  Graphway* guests = nullptr;
  Graphway* guestsSecond = nullptr;
  Graphway* cars = nullptr;
};

TEST_F(ParkLayoutTest, BuildsWithoutErrorsIntoThreeGraphs) {
  LogCapture cap;
  BuildLayout();
  EXPECT_EQ(cap.Errors(), 0);
  EXPECT_GT(guests->nodes.size(), 300u);
  // A node added to one footpath graph but not the other shows up here, even when the id file does
  // not name it.
  EXPECT_EQ(guests->nodes.size(), guestsSecond->nodes.size());
  // The authoring objects are gone once read.
  host.Step();
  EXPECT_EQ(World::Current().Find("Nodes"), nullptr);
  for (const char* name : {"Island", "Ocean", "CarSpawnPoint", "GuestExitPoint", "BuildManagerCollider",
                           "posSwinDino", "Restroom", "PhotoSpot1", "PhotoSpot2"})
    EXPECT_NE(World::Current().Find(name), nullptr) << name;
  for (const json& s : nodes["sections"])
    EXPECT_NE(World::Current().Find(s["object"].get<std::string>()), nullptr) << s["object"];
}

TEST_F(ParkLayoutTest, BadComponentFieldIsADataErrorNamingFileAndField) {
  // The object's name carries a 7 but its component has no nodeID: the number in the name must not
  // stand in for the field.
  json doc = {{"objects", json::array({json{{"name", "Node 7"},
                                            {"components", json::array({json{{"type", "GraphwayNode"}}})}}})}};
  try {
    SceneFile::BuildAll(SceneFile::Parse(doc, "Bad.json"), nullptr, "Bad.json");
    // FAIL returns from the test and does not throw, so the handler below sees just the loader's
    // error. An exception of another type escapes to the framework and fails the test as well.
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("nodeID"), std::string::npos) << e.what();
  }
}

TEST_F(ParkLayoutTest, EveryNamedNodeExistsInItsGraphs) {
  BuildLayout();
  for (const auto& [who, id] : VisitorTargets()) {
    const GwNode* first = guests->nodes.Find(id);
    const GwNode* second = guestsSecond->nodes.Find(id);
    EXPECT_NE(first, nullptr) << who << " " << id << " missing in GuestPath";
    EXPECT_NE(second, nullptr) << who << " " << id << " missing in GuestPathSecond";
    // Corresponding places: the second graph's node is a step to the side of the first one's.
    if (first && second) {
      EXPECT_LT(Math::Distance(first->position, second->position), 1.f) << who << " " << id;
    }
  }
  const json& park = nodes["carPark"];
  std::vector<int> road = Ids(park["slotIdWatingLineData"]["slotDataList"]);
  for (const char* key : {"basementCarInNodeId", "basementCarOutNodeId", "goAwayNodeId"})
    road.push_back(park[key].get<int>());
  road.push_back(nodes["carSpawner"]["spawnNode"].get<int>());
  for (const json& group : park["slotIdDataLists"])
    for (const json& place : group["carSlotIds"]) {
      road.push_back(place["nodeID"].get<int>());
      road.push_back(place["backwardNodeID"].get<int>());
    }
  for (int id : road) EXPECT_NE(cars->nodes.Find(id), nullptr) << "car road node " << id;
  // The spawn point object stands on the road's first node.
  GameObject* spawn = World::Current().Find(nodes["carSpawner"]["carPosSpawn"].get<std::string>());
  ASSERT_NE(spawn, nullptr);
  EXPECT_LT(Math::Distance(spawn->transform()->position(), cars->GetNodePositon(nodes["carSpawner"]["spawnNode"])),
            0.5f);
}

// Compares json with json, so no layout is built and the graph pointers stay null.
TEST_F(ParkLayoutTest, LayoutHoldsWhatTheDataCanOpen) {
  const json parkData = LoadJsonFile(data / "CarParkContent.json");
  const json booths = LoadJsonFile(data / "ListTicketBuildingData.json");
  const json rides = LoadJsonFile(data / "ListGameInParkData.json");

  std::set<int> groundPlaces;
  // insert gives false for an id already taken, so two places on one node fail here. The set also
  // counts such a pair once: places with ids 4, 5 and 5 make two, and the total has to equal
  // maxSpacingOnGround exactly.
  for (const json& group : nodes["carPark"]["slotIdDataLists"])
    for (const json& place : group["carSlotIds"]) EXPECT_TRUE(groundPlaces.insert(place["nodeID"].get<int>()).second);
  EXPECT_EQ(static_cast<int>(groundPlaces.size()), parkData["maxSpacingOnGround"].get<int>());

  const json& lines = nodes["ticketEntrance"]["slotIdDataLists"];
  // Stops the test on a mismatch, because lines[0] is read below.
  ASSERT_EQ(static_cast<int>(lines.size()), booths["maxLineTicketEntrance"].get<int>());
  for (const json& line : lines)
    EXPECT_GE(static_cast<int>(line["slotDataList"].size()), booths["maxQueue"].get<int>());
  EXPECT_FALSE(lines[0]["isClosed"].get<bool>()) << "the first booth is open from the start";

  // Each section's queue holds the longest queue its attraction can buy.
  int longestQueue = 0;
  for (const json& r : rides["lstGameInParkContentData"]) {
    // Each price entry is one upgrade that adds amountQueueUpgrade places. With a default of 5,
    // three prices and 2 places per upgrade, the queue can grow to 5 + 3 * 2 = 11. The largest
    // result over the attractions is then asked of each section, so no attraction has to be
    // matched to its section.
    const int upgrades = static_cast<int>(r["LevelUpgradeData"]["lstPriceUpgradeQueue"].size());
    longestQueue = std::max(longestQueue, r["queueDefault"].get<int>() + upgrades * r["amountQueueUpgrade"].get<int>());
  }
  std::set<int> sections;
  for (const json& s : nodes["sections"]) {
    EXPECT_TRUE(sections.insert(s["section"].get<int>()).second);
    EXPECT_GE(static_cast<int>(s["slotIdDataList"]["slotDataList"].size()), longestQueue) << s["object"];
  }
  EXPECT_EQ(sections.size(), rides["lstGameInParkContentData"].size());
  EXPECT_GE(nodes["guestManager"]["randomMoveNodes"]["slotDataList"].size(), 3u);

  // No id stands for two different places (stroll and start places may share theirs).
  std::set<int> seen;
  for (const auto& [who, id] : VisitorTargets())
    if (who != "stroll" && who != "initial visitor") {
      // Uniqueness runs across roles as well as places: a food counter may not share its id with a
      // toilet or with another section's queue.
      EXPECT_TRUE(seen.insert(id).second) << who << " " << id;
    }
}

TEST_F(ParkLayoutTest, VisitorsReachEveryPlaceFromTheEntranceAndGetBackOut) {
  BuildLayout();
  const int pre = nodes["ticketEntrance"]["_preNodeOfTicketEntrance"];
  const int exitNode = nodes["guestManager"]["goAwayNode"];
  const int pickUp = nodes["guestManager"]["basementGuestInNode"];
  for (Graphway* g : {guests, guestsSecond}) {
    const Vec3 entrance = g->GetNodePositon(pre);
    for (const auto& [who, id] : VisitorTargets()) Ask(g, entrance, id, who + " " + std::to_string(id));
    // Riders leave a section at its exit: from there every section, the exit and the basement pick-up.
    for (const json& s : nodes["sections"]) {
      const Vec3 out = g->GetNodePositon(s["outNode"]);
      const std::string name = s["object"];
      Ask(g, out, exitNode, name + " -> exit");
      Ask(g, out, pickUp, name + " -> basement pick-up");
      // The inner loop includes the section itself, so the way from its exit back to its own booth
      // is searched as well.
      for (const json& other : nodes["sections"]) Ask(g, out, other["ticketBoothNode"], name + " -> next section");
    }
    // Visitors get out at their car and walk back to it on their own graph.
    const Vec3 lastQueue = g->GetNodePositon(Ids(nodes["sections"][8]["slotIdDataList"]["slotDataList"]).back());
    for (const json& group : nodes["carPark"]["slotIdDataLists"])
      for (const json& place : group["carSlotIds"]) {
        // The position, not the id, carries the place from the car graph over to the footpath
        // graph, because the id belongs to the car graph.
        const Vec3 car = cars->GetNodePositon(place["nodeID"]);
        EXPECT_LT(Math::Distance(car, g->GetNodePositon(g->ClosestNodeID(car))), 6.f) << "place " << place["nodeID"];
        Ask(g, car, pre, "parking place -> entrance");
        AskPos(g, lastQueue, car, "section -> parking place");
      }
  }
  ExpectAllFound();
}

TEST_F(ParkLayoutTest, CarsDriveFromTheSpawnThroughTheCarParkToTheExit) {
  BuildLayout();
  const json& park = nodes["carPark"];
  const std::vector<int> waiting = Ids(park["slotIdWatingLineData"]["slotDataList"]);
  const int exitNode = park["goAwayNodeId"];
  const Vec3 spawn = cars->GetNodePositon(nodes["carSpawner"]["spawnNode"]);
  // The trip is checked leg by leg: spawn to waiting place, head of the line to the basement or a
  // parking place, place to its backing-out node, and from there to the exit. A break in the road
  // is thus reported by the leg it cuts.
  for (int id : waiting) Ask(cars, spawn, id, "spawn -> waiting place " + std::to_string(id));
  const Vec3 head = cars->GetNodePositon(waiting.front());
  Ask(cars, head, park["basementCarInNodeId"], "head -> basement");
  Ask(cars, cars->GetNodePositon(park["basementCarOutNodeId"]), exitNode, "basement -> exit");
  for (const json& group : park["slotIdDataLists"])
    for (const json& place : group["carSlotIds"]) {
      Ask(cars, head, place["nodeID"], "head -> place");
      Ask(cars, cars->GetNodePositon(place["nodeID"]), place["backwardNodeID"], "place -> backing out");
      Ask(cars, cars->GetNodePositon(place["backwardNodeID"]), exitNode, "backing out -> exit");
    }
  ExpectAllFound();

  // The road is one way: a leaving car never drives back into the waiting line.
  std::optional<bool> found;
  // ExpectAllFound has already seen the earlier requests answered, so this one has the queue to
  // itself and gets five steps. The optional tells no answer yet from an answer without a path,
  // and the second is the one required here.
  cars->PathFind(cars->GetNodePositon(exitNode), waiting.back(),
                 [&found](std::optional<std::vector<GwWaypoint>> path) { found = path.has_value(); });
  host.Step(5);
  ASSERT_TRUE(found.has_value());
  EXPECT_FALSE(*found);
}

}  // namespace
}  // namespace cretacea::test
