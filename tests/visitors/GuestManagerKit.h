// A small park for the visitor-flow tests, built in code: the data store, a visitors' footpath graph and
// a car road (each a star around a hub), the pools "Guest" and "Car" with test templates, the visitor
// flow, and on request the entrance, the car park, attractions and a recorder of the visitors' moods.
#pragma once

#include "GraphBuilder.h"
#include "RideRecord.h"
#include "ScriptedRide.h"
#include "WorldTestBase.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/AdditionalConstructionManager.h"
#include "constructions/CarParkContent.h"
#include "constructions/CarParkController.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/PlaySection.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/TicketEntrance.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "visitors/Car.h"
#include "visitors/CarBackWardController.h"
#include "visitors/CarSeatingController.h"
#include "visitors/CarShakeAnimation.h"
#include "visitors/CarSpeedController.h"
#include "visitors/Guest.h"
#include "visitors/GuestManager.h"
#include "visitors/GuestReactions.h"
#include "visitors/GuestSpeedController.h"
#include "visitors/Line.h"
#include "visitors/Seat.h"
#include "visitors/Slot.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"
#include "visitors/paths/GuestPath.h"
#include "visitors/paths/GuestPathSecond.h"

namespace cretacea::test {

// Records the moods the flow asks for.
class TestReactions : public Component, public GuestReactions {
 public:
  struct Call {
    std::string kind;
    Ref<Guest> guest;
    double time = 0;
  };
  std::vector<Call> calls;
  void ShowEmotionAngryTicketEntrance(Guest* g) override { Record("angryEntrance", g); }
  void ShowEmotionAngryNoSlotToPlay(Guest* g) override { Record("angryNoSlot", g); }
  void ShowEmotionHappyAfterPlay(Guest* g) override { Record("happy", g); }
  // Adds up exact matches, each true comparison counting as 1. A kind that Record never writes
  // gives 0, so a check for "none" only means something with one of the three spellings used
  // above.
  int Count(const std::string& kind) const {
    int n = 0;
    for (const Call& c : calls) n += c.kind == kind;
    return n;
  }

 private:
  void Record(const char* kind, Guest* g) { calls.push_back({kind, Ref<Guest>(g), Time::timeAsDouble()}); }
};

// Every message of some names, in order, with the time it came.
struct MessageLog {
  struct Entry {
    std::string name;
    double time;
    std::any payload;
  };
  std::vector<Entry> entries;
  // The listener captures `this`, so the log has to stay alive at the same address while messages
  // can still arrive. It joins the bus that is current at the time of the call, which is why a
  // test that restarts its world creates a new log after SetUp. The payload comes as a pointer and
  // may be null; its content is copied into the entry so it can be read after the dispatch has
  // ended.
  void Listen(const std::string& name) {
    MessageBus::Current().AddListener(name, [this, name](const Message& m) {
      entries.push_back({name, Time::timeAsDouble(), m.payload ? *m.payload : std::any{}});
    });
  }
  // Keeps the order of arrival and returns an empty vector when nothing came, so a test should
  // check Count before it takes element 0.
  std::vector<double> Times(const std::string& name) const {
    std::vector<double> out;
    for (const Entry& e : entries)
      if (e.name == name) out.push_back(e.time);
    return out;
  }
  int Count(const std::string& name) const { return static_cast<int>(Times(name).size()); }
};

// Tests put a park together from the Make... methods, each of which leaves its result in a member
// for the helpers further down. SpawnGuest needs MakePools and MakeGraphs first, SpawnCar
// likewise, and Build needs MakeAttractions. The number of attractions given to MakeStore,
// MakeGraphs and MakeAttractions should agree, since ride records, path nodes and sections are
// matched by the same index k.
class GuestFlowTest : public WorldTest {
 public:
  GuestFlowTest() : WorldTest(777) {}

  // Footpath nodes.
  static constexpr int kHub = 0;
  static constexpr int kPreNode = 1;
  static constexpr int kGoAway = 2;
  static constexpr int kBasementPickUp = 3;
  static constexpr int kEntranceNodes[] = {20, 21, 22};
  static constexpr int kStroll[] = {50, 51, 52, 53};
  // Attraction k: its ticket node, exit and four queue places.
  static int TicketNode(int k) { return 100 + 10 * k; }
  static int OutNode(int k) { return 101 + 10 * k; }
  // Each attraction owns a block of ten ids. For k = 1 the ticket node is 110, the exit 111 and
  // the queue 112 to 115, so i from 0 to 3 stays inside the block.
  static int QueueNode(int k, int i) { return 102 + 10 * k + i; }
  // Car-road nodes.
  static constexpr int kRoadHub = 500;
  static constexpr int kSpawn = 501;
  static constexpr int kWaiting[] = {510, 511};
  static constexpr int kParking[] = {520, 521, 522, 523};
  // Index i belongs with kParking[i]: MakeCarPark pairs 520 with 530, 521 with 531 and so on, so
  // both arrays must keep the same length and order.
  static constexpr int kBackward[] = {530, 531, 532, 533};
  static constexpr int kCarExit = 540;
  static constexpr int kBasementIn = 541;
  static constexpr int kBasementOut = 542;

 protected:
  // Tests that loop over cases call TearDown and SetUp themselves to get a new world for each
  // case. The pointer members are not cleared here, so each case has to run its Make... calls
  // again before it uses them.
  void SetUp() override {
    WorldTest::SetUp();
    RegisterTemplates();
  }
  // The base class ends the world first and the templates go last, so both stay registered for as
  // long as the world is being taken down.
  void TearDown() override {
    WorldTest::TearDown();
    Resources::Unregister("Prefabs/TestGuest");
    Resources::Unregister("Prefabs/TestCar");
  }

  // The visitor: a mover with its speed controller and a hand point; the car: seats, pivots, speed,
  // squash and a reversed mover on the backward pivot.
  static void RegisterTemplates() {
    Resources::Register("Prefabs/TestGuest", [](Transform* parent) {
      GameObject* go = CreateObject("Guest", parent);
      go->AddComponent<Guest>();
      go->AddComponent<GuestSpeedController>();
      CreateObject("Hand", go->transform())->AddComponent<Seat>();
      return go;
    });
    Resources::Register("Prefabs/TestCar", [](Transform* parent) {
      GameObject* go = CreateObject("Car", parent);
      go->AddComponent<CarShakeAnimation>();
      auto* car = go->AddComponent<Car>();
      auto* seats = go->AddComponent<CarSeatingController>();
      go->AddComponent<CarSpeedController>();
      GameObject* body = CreateObject("Body", go->transform());
      for (int i = 0; i < 2; ++i) {
        GameObject* s = CreateObject("Seat2_" + std::to_string(i), body->transform());
        s->transform()->SetLocalPosition(Vec3(0.5f * i, 1.f, 0.f));
        // Seats are kept in index order, and the tests rely on it: the driver is expected in
        // seatWithTwoPerson[0]. Both seat groups hang under Body, so they follow it when it moves.
        seats->seatWithTwoPerson.emplace_back(s->AddComponent<Seat>());
      }
      for (int i = 0; i < 3; ++i) {
        GameObject* s = CreateObject("Seat3_" + std::to_string(i), body->transform());
        s->transform()->SetLocalPosition(Vec3(0.5f * i, 1.f, 1.f));
        seats->seatWithThreePerson.emplace_back(s->AddComponent<Seat>());
      }
      GameObject* back = CreateObject("BackwardPivot", go->transform());
      // The template holds two Car components, one on the root and one on this pivot. Only the
      // root one gets the seating controller, and it is the one SpawnCar returns.
      back->AddComponent<Car>();
      auto* pivots = CreateObject("Pivots", go->transform())->AddComponent<CarBackWardController>();
      pivots->_car = Ref<Transform>(body->transform());
      pivots->_carForwardParent = Ref<Transform>(go->transform());
      pivots->_carBackwardParent = Ref<Transform>(back->transform());
      car->_seatingController = Ref<CarSeatingController>(seats);
      return go;
    });
  }

  // --- Pieces -----------------------------------------------------------------------------------

  GameDataManager* MakeStore(int attractions = 0, int seats = 4, int queue = 2, int carSpaces = 4) {
    BuildScope build;
    auto* s = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    for (int k = 0; k < attractions; ++k) {
      s->lstGameInParkData->lstGameInParkContentData.push_back(
          RideRecord{.type = RideType(k), .duration = 5.f, .seats = seats, .queue = queue}.Build());
    }
    // The default of four spaces equals the number of parking nodes that MakeCarPark lists.
    s->carParkContent->defaultSlot = carSpaces;
    s->carParkContent->amountSlotUpgrade = 2;
    s->carParkContent->maxSpacingOnGround = 4;
    s->carParkContent->lstCarEntranceDataUpgrade = {10, 12, 14};
    TicketBuildingData booth;
    booth.BaseTime = 60;  // one check-in a second
    booth.MaxLevel = 3;
    s->ticketBuildingData->lstTicketBuilding = {booth, booth};
    s->ticketBuildingData->maxLineTicketEntrance = 2;
    store = s;
    return s;
  }
  // The table has three entries, so k must be 0, 1 or 2. That also limits MakeStore and
  // MakeAttractions to three attractions, as both call this with their loop index.
  static ConstructionType RideType(int k) {
    static const ConstructionType kinds[] = {ConstructionType::CINEMA, ConstructionType::ROLLER_COASTER,
                                             ConstructionType::GROUND_FERRIS};
    return kinds[k];
  }

  // A star of nodes around a hub, each joined to the hub.
  static Graphway* Star(const std::string& name, int hub, const std::map<int, Vec3>& nodes,
                        std::function<void(GameObject*)> marker, const std::map<int, Vec3>& eulers = {}) {
    GraphBuilder b(name);
    // Places one node, turned only if `eulers` has an entry for it and unturned otherwise. The hub
    // is placed before the loop because every connection names it, and the loop then skips it, as
    // it is also a key of the map. The position lookup uses at(), so a hub missing from `nodes`
    // throws. With this layout, a route between two outer nodes runs through the hub.
    auto node = [&](int id) {
      auto e = eulers.find(id);
      b.Node(id, nodes.at(id), e != eulers.end() ? Math::Euler(e->second) : Math::Identity());
    };
    node(hub);
    for (const auto& [id, p] : nodes) {
      if (id == hub) continue;
      node(id);
      b.Connect(hub, id);
    }
    marker(b.root());
    return b.Build();
  }

  // Attractions stand side by side, 0.3 apart in x, with their nodes in a row along z: ticket at
  // 1.0, exit at 1.2, queue from 1.4 to 2.0. Attraction 2, for example, has its last queue place
  // at (0.6, 0, 2.0). The road lies at z from -3 to -7, clear of the footpaths.
  void MakeGraphs(int attractions = 0) {
    std::map<int, Vec3> foot{{kHub, {0, 0, 0}},  {kPreNode, {1, 0, 0}}, {kGoAway, {-1, 0, 0}},
                             {kBasementPickUp, {0, 0, -1}}};
    for (int i = 0; i < 3; ++i) foot[kEntranceNodes[i]] = Vec3(1.f + 0.3f * float(i), 0, 0.5f);
    for (int i = 0; i < 4; ++i) foot[kStroll[i]] = Vec3(-0.5f, 0, 0.4f * float(i + 1));
    for (int k = 0; k < attractions; ++k) {
      foot[TicketNode(k)] = Vec3(0.3f * float(k), 0, 1.f);
      foot[OutNode(k)] = Vec3(0.3f * float(k), 0, 1.2f);
      for (int i = 0; i < 4; ++i) foot[QueueNode(k, i)] = Vec3(0.3f * float(k), 0.f, 1.4f + 0.2f * float(i));
    }
    guestPath = Ref<Graphway>(Star("GuestPath", kHub, foot, [](GameObject* g) { g->AddComponent<GuestPath>(); }));
    std::map<int, Vec3> road{{kRoadHub, {0, 0, -5}}, {kSpawn, {-4, 0, -5}},   {kCarExit, {4, 0, -5}},
                             {kBasementIn, {0, 0, -7}}, {kBasementOut, {0.5f, 0, -7}}};
    for (int i = 0; i < 2; ++i) road[kWaiting[i]] = Vec3(-2.f + 0.5f * float(i), 0, -5);
    for (int i = 0; i < 4; ++i) {
      road[kParking[i]] = Vec3(float(i) - 1.5f, 0, -3);
      road[kBackward[i]] = Vec3(float(i) - 1.5f, 0, -4);
    }
    // Only the parking nodes get a rotation, 90 degrees about y; the other road nodes keep the
    // identity.
    std::map<int, Vec3> turned;
    for (int i = 0; i < 4; ++i) turned[kParking[i]] = Vec3(0.f, 90.f, 0.f);
    carPath = Ref<Graphway>(
        Star("CarPath", kRoadHub, road, [](GameObject* g) { g->AddComponent<CarPath>(); }, turned));
  }

  void MakePools(int guests = 4, int cars = 2) {
    BuildScope build;
    pools = CreateObject("Pools")->AddComponent<ObjectPool>();
    // The template names must match those given in RegisterTemplates. The two counts are kept
    // small, and tests that despawn and spawn again rely on getting the same object back, which
    // they assert where it matters.
    pools->AddPool({"Guest", {"Prefabs/TestGuest"}, guests, 1});
    pools->AddPool({"Car", {"Prefabs/TestCar"}, cars, 1});
  }
  // A car out of the pool at a road node (the spawn unless told).
  Car* SpawnCar(int node = kSpawn) {
    return pools->Spawn("Car", carPath->GetNodePositon(node))->GetComponent<Car>();
  }

  // The visitor flow with its scene values; `configure` runs before its creation step.
  GuestManager* MakeFlow(std::function<void(GuestManager*)> configure = {}) {
    BuildScope build;
    GameObject* go = CreateObject("GuestManager");
    // The recorder is put on the flow's own object ahead of the GuestManager, so it is already
    // there when the manager is added.
    reactions = go->AddComponent<TestReactions>();
    auto* m = go->AddComponent<GuestManager>();
    m->goAwayNode.number = kGoAway;
    m->basementGuestInNode.number = kBasementPickUp;
    m->randomMoveNodes.slotDataList = {kStroll[0], kStroll[1], kStroll[2], kStroll[3]};
    m->randomMoveNodes.isClosed = false;
    if (configure) configure(m);
    flow = m;
    return m;
  }

  // The entrance with one open booth line of three places.
  TicketEntrance* MakeEntrance() {
    BuildScope build;
    auto* e = CreateObject("TicketEntrance")->AddComponent<TicketEntrance>();
    SlotIDDataList d;
    d.isClosed = false;
    d.slotDataList = {kEntranceNodes[0], kEntranceNodes[1], kEntranceNodes[2]};
    e->slotIdDataLists.push_back(d);
    // Visitors bound for the entrance head for this node first. The take-down tests use that: a
    // visitor's turn has come once its tempID equals kPreNode.
    e->_preNodeOfTicketEntrance.number = kPreNode;
    entrance = e;
    return e;
  }

  // `waiting` can be at most 2, the length of kWaiting. The parking places form one group of four,
  // each made of a parking node and the node for backing out of it.
  CarParkController* MakeCarPark(int waiting = 2) {
    BuildScope build;
    auto* p = CreateObject("CarPark")->AddComponent<CarParkController>();
    p->slotIdWatingLineData.isClosed = false;
    for (int i = 0; i < waiting; ++i) p->slotIdWatingLineData.slotDataList.push_back(kWaiting[i]);
    SlotIDCarParckDataList group;
    for (int i = 0; i < 4; ++i) group.carSlotIds.push_back({kParking[i], kBackward[i]});
    p->slotIdDataLists.push_back(group);
    p->basementCarInNodeId.number = kBasementIn;
    p->basementCarOutNodeId.number = kBasementOut;
    p->goAwayNodeId.number = kCarExit;
    carPark = p;
    return p;
  }

  // The attraction manager with one section per attraction, and the attractions themselves (not
  // built yet: Build() lists them as the manager does).
  std::vector<ScriptedRide*> MakeAttractions(int count) {
    BuildScope build;
    GameObject* go = CreateObject("PlayableContructionManager");
    manager = go->AddComponent<PlayableContructionManager>();
    std::vector<ScriptedRide*> out;
    for (int k = 0; k < count; ++k) {
      // Section k and attraction k carry the same SectionEnum value, and the section holds the
      // node ids of that attraction. Giving the two different values would break the link between
      // a ride and its queue.
      const auto section = static_cast<SectionEnum>(k);
      auto* s = CreateObject("Section" + std::to_string(k), go->transform())->AddComponent<PlaySection>();
      s->_sectionEnum = section;
      SectionNodeData d;
      d.ticketBoothNode = std::make_shared<NodeIdData>(NodeIdData{TicketNode(k)});
      d.outNode = std::make_shared<NodeIdData>(NodeIdData{OutNode(k)});
      d.slotIdDataList = std::make_shared<SlotIDDataList>();
      d.slotIdDataList->isClosed = false;
      // All four queue nodes are listed, although the tests work with two open places, the default
      // `queue` of MakeStore. That is why the queue helpers below look at isLocked.
      for (int i = 0; i < 4; ++i) d.slotIdDataList->slotDataList.push_back(QueueNode(k, i));
      s->_nodeData = d;
      auto* a = CreateObject("Attraction" + std::to_string(k))->AddComponent<ScriptedRide>();
      a->constructionType = RideType(k);
      a->sectionEnum = section;
      out.push_back(a);
    }
    rides = out;
    return out;
  }
  // Appends without looking for duplicates, so call it once per world. Until then the attractions
  // exist but are missing from the manager's list.
  void Build(const std::vector<ScriptedRide*>& list) {
    for (ScriptedRide* a : list) manager->playableContructions.emplace_back(a);
  }

  // A visitor from the pool at a node of the footpaths.
  Guest* SpawnGuest(int node = kHub) {
    // Gives nullptr when the pool hands out nothing. The visitor is not entered in the flow's own
    // list; a test that checks flow->Guests() for it adds it through TestHook::AddGuest.
    GameObject* go = pools->Spawn("Guest", guestPath->GetNodePositon(node));
    return go ? go->GetComponent<Guest>() : nullptr;
  }
  // Every open place of the queue reserved (a full queue), and free again.
  void FillQueue(AbstractPlayableConstruction* a) {
    // Only the reserved flag is set and no visitor is attached, so HeldBy in the tests does not
    // take these places for held ones. Locked places are left alone.
    for (const auto& s : a->line()->slots)
      if (!s->isLocked) s->isReserved = true;
  }
  // Undoes FillQueue but skips places with a movingObject, so a reservation that belongs to a real
  // visitor survives.
  void FreeQueue(AbstractPlayableConstruction* a) {
    for (const auto& s : a->line()->slots)
      if (!s->isLocked && !s->movingObject) s->isReserved = false;
  }
  // The default radius is below the 0.2 between neighbouring queue nodes, so a visitor standing on
  // one node does not count as near the next. A null visitor is near nothing.
  bool Near(Guest* g, int node, float within = 0.15f) const {
    return g && Math::Distance(g->transform()->position(), guestPath->GetNodePositon(node)) < within;
  }
  // False for a null visitor as well, so a wait on InPool with a failed spawn runs into its time
  // limit instead of passing.
  bool InPool(Guest* g) const { return g && !pools->IsSpawned(g->gameObject()); }

  GameDataManager* store = nullptr;
  Ref<Graphway> guestPath;
  Ref<Graphway> carPath;
  ObjectPool* pools = nullptr;
  GuestManager* flow = nullptr;
  TestReactions* reactions = nullptr;
  TicketEntrance* entrance = nullptr;
  CarParkController* carPark = nullptr;
  PlayableContructionManager* manager = nullptr;
  std::vector<ScriptedRide*> rides;
};

// Tolerance for times that are read once per step: a 60th of a second, about 0.01667, plus a
// millionth so that a difference of exactly one frame is not lost to rounding.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

}  // namespace cretacea::test
