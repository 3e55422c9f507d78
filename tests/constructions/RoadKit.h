// A small park for the tests of the visitor's road, built in code: the data store with booth and
// car-park data, the footpath graph with the entrance lines, the car road with its waiting places,
// parking places and basement, the pools "Guest" and "Car" with their templates, and recorders for
// messages and the restroom bubble.
#pragma once

#include "constructions/CarParkContent.h"
#include "constructions/ListTicketBuildingData.h"
#include "constructions/RestroomBubble.h"
#include "core/Common.h"
#include "core/GameDataManager.h"
#include "platform/bus/MessageBus.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "ui/CooldownUI.h"
#include "visitors/Car.h"
#include "visitors/CarBackWardController.h"
#include "visitors/CarSeatingController.h"
#include "visitors/CarShakeAnimation.h"
#include "visitors/Guest.h"
#include "visitors/Seat.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"
#include "visitors/paths/GuestPath.h"

#include <any>
#include <functional>
#include "GraphBuilder.h"
#include "WorldTestBase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cretacea::test {

// One frame's worth of slack for "at t seconds" checks.
constexpr double kFrame = 1.0 / 60.0 + 1e-6;

// The bubble manager as the restroom sees it.
class FakeBubbles : public Component, public RestroomBubble {
 public:
  struct Shown {
    double time;
    Vec3 at;
  };
  std::vector<Shown> shown;
  void BubbleTextWC(Transform* bubblePos) override {
    shown.push_back({Time::timeAsDouble(), bubblePos ? bubblePos->position() : Vec3(-1.f)});
  }
};

class RoadTest : public WorldTest {
 public:
  RoadTest() : WorldTest(777) {}

  // Footpath nodes.
  static constexpr int kFootOrigin = 0;
  static constexpr int kPreNode = 1;
  static constexpr int kFootExit = 2;
  // The first node of entrance line L is 100 + 10 L; its places follow one unit apart.
  static int LineNode(int line, int place) { return 100 + 10 * line + place; }
  // Car-road nodes: spawn, waiting places, ground places with their backing-out nodes, basement, exit.
  static constexpr int kCarSpawn = 0;
  static int WaitNode(int i) { return 1 + i; }
  static int GroundNode(int i) { return 10 + i; }
  static int BackNode(int i) { return 30 + i; }
  static constexpr int kBasementIn = 50;
  static constexpr int kBasementOut = 51;
  static constexpr int kCarExit = 60;

  inline static const std::string kGuestTemplate = "Tests/Road/Guest";
  inline static const std::string kCarTemplate = "Tests/Road/Car";

 protected:
  void TearDown() override {
    WorldTest::TearDown();
    Resources::Unregister(kGuestTemplate);
    Resources::Unregister(kCarTemplate);
  }

  // The data store: booths of `perMinute` check-ins (60 / perMinute seconds each) and the car park.
  GameDataManager* MakeStore(int booths = 4, int perMinute = 20) {
    BuildScope build;
    auto* s = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    s->ticketBuildingData->maxLineTicketEntrance = booths;
    s->ticketBuildingData->incomeBase = 1;
    s->ticketBuildingData->maxQueue = 10;
    for (int i = 0; i < booths; ++i) {
      TicketBuildingData b;
      b.CostBase = 1;
      b.Rate = 1.1f;
      b.MaxLevel = 5;
      b.BaseTime = perMinute;
      b.PriceBuild = 10;
      s->ticketBuildingData->lstTicketBuilding.push_back(b);
    }
    s->carParkContent->baseIncome = 1;
    s->carParkContent->defaultSlot = 2;
    s->carParkContent->amountSlotUpgrade = 2;
    s->carParkContent->maxSpacingOnGround = 4;
    s->carParkContent->lstCarEntranceDataUpgrade = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    s->carParkContent->lstPriceCarEntranceDataUpgrade = std::vector<double>(15, 1.0);
    store = s;
    return s;
  }

  // The footpath graph: origin, the gathering node, an exit and `lines` entrance lines of `places`.
  Graphway* MakeFootpath(int lines, int places) {
    GraphBuilder b("GuestPath");
    auto node = [&](int id, Vec3 p) { b.Node(id, p); };
    auto connect = [&](int a, int c) { b.Connect(a, c); };
    node(kFootOrigin, {0, 0, -4});
    node(kPreNode, {0, 0, 0});
    node(kFootExit, {-4, 0, 0});
    connect(kFootOrigin, kPreNode);
    connect(kPreNode, kFootExit);
    for (int l = 0; l < lines; ++l)
      for (int i = 0; i < places; ++i) {
        // Head first: the head stands nearest the booth, the tail nearest the gathering node.
        node(LineNode(l, i), {2.f + float(places - i), 0, 2.f * float(l)});
        connect(i == places - 1 ? kPreNode : LineNode(l, i + 1), LineNode(l, i));
      }
    b.root()->AddComponent<GuestPath>();
    footpath = Ref<Graphway>(b.Build());
    return footpath.Get();
  }

  // The car road: spawn, waiting places in a row, ground places each with its backing-out node, the
  // basement's entry and exit and the exit, all joined through a hub at the barrier.
  Graphway* MakeRoad(int waiting, int ground) {
    GraphBuilder b("CarPath");
    auto node = [&](int id, Vec3 p) { b.Node(id, p); };
    auto connect = [&](int a, int c) { b.Connect(a, c); };
    constexpr int kHub = 99;
    node(kCarSpawn, {-10, 0, 0});
    node(kHub, {0, 0, 0});
    for (int i = 0; i < waiting; ++i) {
      node(WaitNode(i), {-1.f - float(i), 0, 0});
      connect(i == 0 ? kHub : WaitNode(i - 1), WaitNode(i));
    }
    connect(waiting > 0 ? WaitNode(waiting - 1) : kHub, kCarSpawn);
    for (int i = 0; i < ground; ++i) {
      node(BackNode(i), {1.f + float(i), 0, 1});
      node(GroundNode(i), {1.f + float(i), 0, 2});
      connect(kHub, BackNode(i));
      connect(BackNode(i), GroundNode(i));
    }
    node(kBasementIn, {0, 0, -2});
    node(kBasementOut, {1, 0, -2});
    node(kCarExit, {6, 0, -1});
    connect(kHub, kBasementIn);
    connect(kBasementOut, kHub);
    connect(kHub, kCarExit);
    b.root()->AddComponent<CarPath>();
    road = Ref<Graphway>(b.Build());
    return road.Get();
  }

  // The pools "Guest" and "Car" (and any food pools), with fast visitors and cars.
  ObjectPool* MakePools(std::vector<std::pair<std::string, std::string>> more = {}) {
    Resources::Register(kGuestTemplate, [](Transform* parent) {
      GameObject* go = CreateObject("Guest", parent);
      CreateObject("Hand", go->transform())->AddComponent<Seat>();
      GameObject* bubble = CreateObject("BubblePos", go->transform());
      bubble->transform()->SetLocalPosition({0, 3, 0});
      auto* g = go->AddComponent<Guest>();
      g->bubblePos = Ref<Transform>(bubble->transform());
      g->MAX_SPEED = 40.f;
      return go;
    });
    Resources::Register(kCarTemplate, [](Transform* parent) {
      GameObject* go = CreateObject("Car", parent);
      GameObject* forward = CreateObject("Forward", go->transform());
      GameObject* body = CreateObject("Body", forward->transform());
      GameObject* backward = CreateObject("Backward", go->transform());
      auto* seating = go->AddComponent<CarSeatingController>();
      for (int i = 0; i < 2; ++i)
        seating->seatWithTwoPerson.emplace_back(
            CreateObject("Seat2_" + std::to_string(i), body->transform())->AddComponent<Seat>());
      for (int i = 0; i < 3; ++i)
        seating->seatWithThreePerson.emplace_back(
            CreateObject("Seat3_" + std::to_string(i), body->transform())->AddComponent<Seat>());
      go->AddComponent<CarShakeAnimation>();
      auto* car = go->AddComponent<Car>();
      car->MAX_SPEED = 40.f;
      auto* reversed = backward->AddComponent<Car>();
      reversed->MAX_SPEED = 40.f;
      auto* pivots = CreateObject("Pivots", go->transform())->AddComponent<CarBackWardController>();
      pivots->_car = Ref<Transform>(body->transform());
      pivots->_carForwardParent = Ref<Transform>(forward->transform());
      pivots->_carBackwardParent = Ref<Transform>(backward->transform());
      return go;
    });
    BuildScope build;
    auto* p = CreateObject("Pools")->AddComponent<ObjectPool>();
    p->AddPool({"Guest", {kGuestTemplate}, 0, 1});
    p->AddPool({"Car", {kCarTemplate}, 0, 1});
    for (auto& [name, path] : more) p->AddPool({name, {path}, 0, 1});
    pools = p;
    return p;
  }

  Guest* SpawnGuest(Vec3 at = {0, 0, -4}) {
    GameObject* go = pools->Spawn("Guest", at);
    Guest* g = go ? go->GetComponent<Guest>() : nullptr;
    if (g) {
      g->_graphway = footpath;
      g->MAX_SPEED = 40.f;
    }
    return g;
  }

  bool Spawned(const GameObject* go) const { return pools->IsSpawned(go); }
  int CarsOut() const { return pools->SpawnedCount("Car"); }
  int GuestsOut() const { return pools->SpawnedCount("Guest"); }

  GameDataManager* store = nullptr;
  Ref<Graphway> footpath;
  Ref<Graphway> road;
  ObjectPool* pools = nullptr;
};

}  // namespace cretacea::test
