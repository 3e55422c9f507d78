// The first island's side stops: the park lists its restroom and photo spots from the start and opens the
// food stand of each attraction it builds; played for minutes, visitors eat, use the restroom and pose at
// both photo spots, and every one of them is handed back and goes home.
#include "constructions/AbstractFoodConstruction.h"
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/AdditionalConstructionManager.h"
#include "constructions/Food.h"
#include "constructions/PhotoArea.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/RestroomUpgrade.h"
#include "constructions/WcArea.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/clock/FakeClock.h"
#include "platform/clock/WallClock.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/JsonFile.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/Scenes.h"
#include "visitors/Guest.h"
#include "visitors/paths/Graphway.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cretacea::test {
namespace {

using nlohmann::json;

class BackupSideStopsTest : public ParkTest {
 protected:
  BackupSideStopsTest() : ParkTest(23) {}
  void SetUp() override {
    ParkTest::SetUp();
    nodes = LoadJsonFile(AssetsDir() / "scenes" / "BackupNodes.json");
  }


  static std::string ErrorLines(const LogCapture& cap) {
    std::string out;
    for (const LogLine& l : cap.Lines())
      if (l.level == LogLevel::Error) out += l.text + "\n";
    return out;
  }

  // The stop a visitor is serving at: the stop's node within a step of where it stands, on its own graph.
  struct StopNode {
    std::string stop;
    int id;
  };
  std::vector<StopNode> StopNodes() const {
    std::vector<StopNode> out;
    for (int id : nodes["restroom"]["slotList"].get<std::vector<int>>()) out.push_back({"restroom", id});
    for (const json& p : nodes["photoAreas"]) out.push_back({p["object"].get<std::string>(), p["nodePosition"].get<int>()});
    return out;
  }

  json nodes;
};

TEST_F(BackupSideStopsTest, TheParkListsRestroomAndPhotoSpotsAtOnceAndOpensTheFoodStandOfEachBuiltAttraction) {
  LogCapture cap;
  OpenGame();
  auto* manager = World::Current().FindObjectOfType<AdditionalConstructionManager>();
  ASSERT_NE(manager, nullptr);

  std::vector<WcArea*> restrooms = World::Current().FindObjectsOfType<WcArea>();
  ASSERT_EQ(restrooms.size(), 1u);
  EXPECT_EQ(restrooms[0]->gameObject()->name(), nodes["restroom"]["object"].get<std::string>());
  EXPECT_EQ(restrooms[0]->slotList, nodes["restroom"]["slotList"].get<std::vector<int>>());
  EXPECT_GT(restrooms[0]->percentage, 0.f);
  EXPECT_NE(restrooms[0]->gameObject()->GetComponent<RestroomUpgrade>(), nullptr);
  std::map<std::string, int> photoNodes;
  for (PhotoArea* p : World::Current().FindObjectsOfType<PhotoArea>()) {
    photoNodes[p->gameObject()->name()] = p->nodePosition;
    EXPECT_GT(p->percentage, 0) << p->gameObject()->name();
  }
  std::map<std::string, int> authored;
  for (const json& p : nodes["photoAreas"]) authored[p["object"]] = p["nodePosition"];
  EXPECT_EQ(photoNodes, authored);
  ASSERT_EQ(manager->_abstractAdditionalConstructions.size(), 1 + authored.size())
      << "the restroom and the photo spots can be chosen from the first frame";

  // A stand by every section that holds an attraction, on the section's counters, opening with it.
  auto* attractions = World::Current().FindObjectOfType<PlayableContructionManager>();
  ASSERT_NE(attractions, nullptr);
  std::map<std::string, AbstractFoodConstruction*> stands;
  for (AbstractFoodConstruction* f : World::Current().FindObjectsOfType<AbstractFoodConstruction>())
    stands[f->gameObject()->name()] = f;
  size_t expectedStands = 0;
  for (const json& s : nodes["sections"]) {
    const AbstractPlayableConstruction* attraction = nullptr;
    for (const PlayableConstructionInfo& info : attractions->playableConstructionInfos)
      if (info.playableConstruction && static_cast<int>(info.playableConstruction->sectionEnum) == s["section"]) {
        attraction = info.playableConstruction.Get();
        break;
      }
    const std::string name = s["object"].get<std::string>() + " Food";
    if (!attraction) {
      EXPECT_EQ(stands.count(name), 0u) << name << " has no attraction to open with";
      continue;
    }
    ++expectedStands;
    ASSERT_EQ(stands.count(name), 1u) << name;
    const ExtraConstructionData& d = stands[name]->extraConstructionData;
    EXPECT_EQ(d.constructionType, attraction->constructionType) << name;
    EXPECT_EQ(d.nodeIdDatas, s["foodNodes"].get<std::vector<int>>()) << name;
    EXPECT_TRUE(ObjectPool::Current()->HasPool(d.nameOfFoodPrefab)) << name;
    EXPECT_FALSE(stands[name]->IsAvailable()) << name << " before the attractions are built";
  }
  EXPECT_EQ(stands.size(), expectedStands);
  EXPECT_GE(expectedStands, 1u) << "the roller coaster's section has its stand";

  host.RunFor(1.2);  // the attractions the player owns are built 1 s after start
  size_t open = 0;
  for (auto& [name, stand] : stands) {
    bool built = false;
    for (const PlayableConstructionInfo& info : attractions->playableConstructionInfos)
      if (info.playableConstruction && info.playableConstruction->constructionType == stand->extraConstructionData.constructionType)
        built = built || attractions->IsBuilt(info.playableConstruction.Get());
    EXPECT_EQ(stand->IsAvailable(), built) << name;
    open += stand->IsAvailable() ? 1 : 0;
  }
  EXPECT_GE(open, 1u);
  EXPECT_EQ(manager->_abstractAdditionalConstructions.size(), 1 + authored.size() + open);
  EXPECT_EQ(cap.Errors(), 0) << ErrorLines(cap);
}

TEST_F(BackupSideStopsTest, VisitorsEatUseTheRestroomAndPoseThenAllAreHandedBackAndGoHome) {
  LogCapture cap;
  OpenGame();
  ObjectPool* pool = ObjectPool::Current();
  ASSERT_NE(pool, nullptr);
  const std::vector<StopNode> stopNodes = StopNodes();

  // One record per visit of a pooled visitor (object and serial): where it stopped, and whether it left.
  struct Trip {
    std::set<std::string> stops;
    double firstStop = -1;
    bool left = false;
  };
  std::map<std::pair<const GameObject*, uint32_t>, Trip> trips;
  std::map<const GameObject*, std::pair<uint32_t, bool>> seen;  // serial and spawned at the last look
  std::map<std::pair<const Graphway*, int>, Vec3> positions;
  auto at = [&](const Graphway* g, int id) {
    auto [it, added] = positions.try_emplace({g, id});
    if (added) it->second = g->GetNodePositon(id);
    return it->second;
  };
  double now = 0;
  auto watch = [&] {
    for (Guest* g : World::Current().FindObjectsOfType<Guest>(true)) {
      GameObject* go = g->gameObject();
      const bool spawned = pool->IsSpawned(go);
      auto& [serial, wasSpawned] = seen[go];
      if (wasSpawned && (!spawned || go->visitSerial() != serial))
        if (auto it = trips.find({go, serial}); it != trips.end()) it->second.left = true;
      serial = go->visitSerial();
      wasSpawned = spawned;
      if (!spawned) continue;
      std::string stop;
      if (go->GetComponentInChildren<Food>(true)) stop = "food";
      if (const Graphway* graph = g->_graphway.Get(); graph && g->waypoints.empty())
        for (const StopNode& s : stopNodes)
          if (Math::Distance(g->transform()->position(), at(graph, s.id)) < 0.05f) stop = s.stop;
      if (stop.empty()) continue;
      Trip& t = trips[{go, serial}];
      if (t.firstStop < 0) t.firstStop = now;
      t.stops.insert(stop);
    }
  };

  constexpr double kGameSeconds = 900.0;
  constexpr double kWayHome = 150.0;  // longest walk from a stop to the exit or the car and away
  const long frames = static_cast<long>(kGameSeconds * 60.0);
  for (long i = 0; i < frames; ++i) {
    host.Step();
    now = (i + 1) / 60.0;
    if (i % 6 == 0) watch();
  }

  std::map<std::string, int> users;
  int stillOut = 0;
  for (const auto& [key, trip] : trips) {
    for (const std::string& s : trip.stops) ++users[s];
    if (trip.firstStop < kGameSeconds - kWayHome && !trip.left) ++stillOut;
  }
  EXPECT_GT(users["food"], 0) << "visitors bought food";
  EXPECT_GT(users["restroom"], 0) << "visitors used the restroom";
  for (const json& p : nodes["photoAreas"]) EXPECT_GT(users[p["object"]], 0) << "visitors posed at " << p["object"];
  EXPECT_GT(AudioToolkit::Current().PlayCount("FartFX"), 0);
  EXPECT_EQ(stillOut, 0) << "a visitor that took a side stop long ago never went home";

  // Nothing pooled is lost: each visitor and food item is either out and shown or back and hidden.
  for (const char* name : {"Guest", "Food", "PipeApple"}) {
    int out = 0;
    for (const GameObject* go : World::Current().FindAll(name))
      if (pool->IsSpawned(go)) {
        ++out;
        EXPECT_TRUE(go->activeSelf()) << name;
      }
    EXPECT_EQ(out, pool->SpawnedCount(name)) << name;
  }
  // Food is only ever in a hand: every item out of its pool is held by a visitor in the park.
  for (Food* f : World::Current().FindObjectsOfType<Food>(true))
    if (pool->IsSpawned(f->gameObject())) {
      Guest* holder = f->gameObject()->GetComponentInParent<Guest>();
      ASSERT_NE(holder, nullptr);
      EXPECT_TRUE(pool->IsSpawned(holder->gameObject()));
    }
  EXPECT_EQ(cap.Errors(), 0) << ErrorLines(cap);
}

}  // namespace
}  // namespace cretacea::test
