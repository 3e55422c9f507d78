// A small park for the attraction tests, built in code: the data store with an attraction's data, the
// visitors' graph with a ticket node, an exit and a row of queue nodes, a section under the attraction
// manager, a visitor flow that records its hand-overs, and visitors that carry the queue flags.
#pragma once

#include "GraphBuilder.h"
#include "RideRecord.h"
#include "WorldTestBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boosts/AdsBoosterData.h"
#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/PlaySection.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/QueueGuest.h"
#include "constructions/VisitorHandOver.h"
#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/EffectManager.h"
#include "core/GameDataManager.h"
#include "core/LevelUpFx.h"
#include "core/ScaleEffectGroup.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/bus/MessageBus.h"
#include "platform/constraint/PositionConstraint.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "ui/EventShowConstructionInfoPopup.h"
#include "visitors/Line.h"
#include "visitors/PositionConstrain.h"
#include "visitors/Slot.h"
#include "visitors/paths/AbstractMovingObject.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"
#include "visitors/paths/GuestPath.h"

namespace cretacea::test {

// A visitor as the attractions see it: a mover with the queue flags.
class TestGuest : public AbstractMovingObject, public QueueGuest {
 public:
  bool vip = false;
  bool IsVipGuest() const override { return vip; }
};

// The visitor flow: records who was handed back, and when.
class TestFlow : public Component, public VisitorHandOver {
 public:
  struct Call {
    Ref<AbstractMovingObject> guest;
    double time = 0;
    Vec3 position{0.f};
  };
  std::vector<Call> nextGame;
  std::vector<Call> afterRide;
  void CheckForNextGame(AbstractMovingObject* guest) override { nextGame.push_back(Record(guest)); }
  void CheckForAdditionalConstruction(AbstractMovingObject* guest) override { afterRide.push_back(Record(guest)); }
  void SpawnGuestOnCar(Car*) override {}
  void TakeDownGuestFromCar(const std::vector<Ref<Guest>>&, Car*) override {}
  void GetListPlayableConstruction(Guest*) override {}
  void ReturnPool(Guest*) override {}

 private:
  static Call Record(AbstractMovingObject* g) {
    return {Ref<AbstractMovingObject>(g), Time::timeAsDouble(), g->transform()->position()};
  }
};

inline GameInParkData RideData(ConstructionType type, int seats, int queue, float duration = 12.f) {
  GameInParkData d =
      RideRecord{.type = type, .duration = duration, .seats = seats, .queue = queue, .seatsStep = 4}.Build();
  d.LevelUpgradeData.lstPriceUpgradeSeatsData = {{"10", 0}, {"20", 0}, {"30", 0}};
  d.LevelUpgradeData.lstPriceUpgradeQueue = {"5", "6", "7"};
  return d;
}

class ConstructionTest : public WorldTest {
 public:
  ConstructionTest() : WorldTest(4242) {}

  static constexpr int kSpawnNode = 0;
  static constexpr int kTicketNode = 1;
  static constexpr int kExitNode = 2;
  static constexpr int kFirstQueueNode = 10;

 protected:
  void TearDown() override {
    WorldTest::TearDown();
    for (const char* pool : {"CollectMoneyFx", "MoneyFX", "TakeGuestFx"})
      Resources::Unregister(std::string("Effects/") + pool);
  }

  // The effect pools (each object named after its pool), the effect manager and the audio manager.
  void Effects() {
    BuildScope build;
    GameObject* go = CreateObject("Managers");
    pools = go->AddComponent<ObjectPool>();
    for (const std::string pool : {"CollectMoneyFx", "MoneyFX", "TakeGuestFx"}) {
      Resources::Register("Effects/" + pool, [pool](Transform* parent) { return CreateObject(pool, parent); });
      pools->AddPool({pool, {"Effects/" + pool}, 1, 1});
    }
    go->AddComponent<EffectManager>();
    go->AddComponent<AudioManager>();
  }
  static int Sounds(const std::string& id) { return AudioToolkit::Current().PlayCount(id); }
  // Where the pool's effects out now stand.
  std::vector<Vec3> Shown(const std::string& pool) const {
    std::vector<Vec3> out;
    for (auto& o : World::Current().objects())
      if (o->name() == pool && pools->IsSpawned(o.get())) out.push_back(o->transform()->position());
    return out;
  }

  // The data store, made first as in the park scene (its creation step clears the bus).
  GameDataManager* MakeStore(std::vector<GameInParkData> games) {
    BuildScope build;
    auto* store = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    store->lstGameInParkData->lstGameInParkContentData = std::move(games);
    store->adsBoosterData->valueSpeedGameInPark = 2;
    store->adsBoosterData->valueRevenue = 2.f;
    return store;
  }

  // The visitors' graph: spawn (0), ticket node (1), exit (2) and the queue nodes 10, 11, ... in a row.
  Graphway* MakeGraph(int queueNodes) {
    GraphBuilder b("GuestPath");
    b.Node(kSpawnNode, {0, 0, -2}).Node(kTicketNode, {0, 0, 0}).Node(kExitNode, {-3, 0, 0});
    b.Connect(kSpawnNode, kTicketNode).Connect(kTicketNode, kExitNode);
    for (int i = 0; i < queueNodes; ++i) {
      b.Node(kFirstQueueNode + i, {2.f + i, 0, 0});
      b.Connect(i == 0 ? kTicketNode : kFirstQueueNode + i - 1, kFirstQueueNode + i);
    }
    b.root()->AddComponent<GuestPath>();
    Graphway* g = b.Build();
    graph = Ref<Graphway>(g);
    return g;
  }

  SectionNodeData NodeData(int queueNodes) const {
    SectionNodeData d;
    d.ticketBoothNode = std::make_shared<NodeIdData>(NodeIdData{kTicketNode});
    d.outNode = std::make_shared<NodeIdData>(NodeIdData{kExitNode});
    d.slotIdDataList = std::make_shared<SlotIDDataList>();
    for (int i = 0; i < queueNodes; ++i) d.slotIdDataList->slotDataList.push_back(kFirstQueueNode + i);
    d.slotIdDataList->isClosed = false;
    return d;
  }

  // The attraction manager with one section (and its tap target), and the visitor flow.
  PlayableContructionManager* MakeManager(int queueNodes, SectionEnum section = SectionEnum::Section1) {
    BuildScope build;
    GameObject* go = CreateObject("PlayableContructionManager");
    auto* m = go->AddComponent<PlayableContructionManager>();
    GameObject* sectionGo = CreateObject(ToString(section), go->transform());
    GameObject* tapGo = CreateObject("Tap" + ToString(section), sectionGo->transform());
    tapGo->AddComponent<BoxCollider>()->size = Vec3(2.f);
    tap = tapGo->AddComponent<EventShowConstructionInfoPopup>();
    auto* s = sectionGo->AddComponent<PlaySection>();
    s->_sectionEnum = section;
    s->_nodeData = NodeData(queueNodes);
    s->_showConstructionInfoPopup = Ref<EventShowConstructionInfoPopup>(tap);
    playSection = s;
    flow = CreateObject("GuestManager")->AddComponent<TestFlow>();
    manager = m;
    return m;
  }

  // A whole attraction site: store, graph, manager, section, flow and the attraction of kind T.
  // `configure` sets the scene's values before the attraction's creation step.
  template <class T>
  T* MakeAttraction(const GameInParkData& data, int queueNodes, std::function<void(T*)> configure = {},
                    std::vector<GameInParkData> more = {}) {
    more.insert(more.begin(), data);
    MakeStore(std::move(more));
    MakeGraph(queueNodes);
    MakeManager(queueNodes);
    BuildScope build;
    auto* a = CreateObject("Attraction")->AddComponent<T>();
    a->constructionType = data.constructionType;
    a->sectionEnum = SectionEnum::Section1;
    if (configure) configure(a);
    return a;
  }

  TestGuest* MakeGuest(Vec3 at = {0, 0, -2}, float speed = 40.f) {
    GameObject* go = CreateObject("Guest" + std::to_string(guestSerial++));
    go->transform()->SetPosition(at);
    go->AddComponent<PositionConstraint>();
    go->AddComponent<PositionConstrain>();
    auto* g = go->AddComponent<TestGuest>();
    g->_graphway = graph;
    g->MAX_SPEED = speed;
    return g;
  }

  // A visitor standing in queue place i (arrived, in line).
  TestGuest* StandAt(AbstractPlayableConstruction* a, int i) {
    std::shared_ptr<Slot> slot = a->line()->slots[static_cast<size_t>(i)];
    TestGuest* g = MakeGuest(graph->GetNodePositon(slot->nodeId));
    slot->movingObject = Ref<AbstractMovingObject>(g);
    slot->isReserved = true;
    slot->isObjectInNode = true;
    g->SetIsInLine(true);
    g->destinationSlot = slot;
    return g;
  }

  // A visitor on its way from the ticket node to queue place i.
  TestGuest* WalkingTo(AbstractPlayableConstruction* a, int i) {
    std::shared_ptr<Slot> slot = a->line()->slots[static_cast<size_t>(i)];
    TestGuest* g = MakeGuest(graph->GetNodePositon(kTicketNode));
    slot->movingObject = Ref<AbstractMovingObject>(g);
    slot->isReserved = true;
    g->destinationSlot = slot;
    g->isOnTheLine = true;
    return g;
  }

  // The movers standing in the line's places, in order (empty places skipped).
  static std::vector<AbstractMovingObject*> Standing(const AbstractPlayableConstruction* a) {
    std::vector<AbstractMovingObject*> out;
    for (const auto& s : a->line()->slots)
      if (s->isObjectInNode) out.push_back(s->movingObject.Get());
    return out;
  }

  Ref<Graphway> graph;
  PlayableContructionManager* manager = nullptr;
  PlaySection* playSection = nullptr;
  EventShowConstructionInfoPopup* tap = nullptr;
  TestFlow* flow = nullptr;
  ObjectPool* pools = nullptr;
  int guestSerial = 0;
};

// One frame's worth of slack for "at t seconds" checks.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

}  // namespace cretacea::test
