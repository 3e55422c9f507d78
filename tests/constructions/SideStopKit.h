// Side-stop scenes for the tests: the footpath graph with a few stop nodes, the visitor pool, a food
// pool, the effect and audio managers, and a recorder of the visitor flow's callbacks.
#pragma once

#include "RoadKit.h"
#include "constructions/AdditionalConstructionManager.h"
#include "constructions/Food.h"
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "platform/audio/AudioToolkit.h"

#include <string>
#include <vector>

namespace cretacea::test {

class SideStopTest : public RoadTest {
 public:
  // Stop nodes on the footpath graph: the places of the first line of two.
  static int StopNode(int i) { return LineNode(0, i); }
  inline static const std::string kBurgerTemplate = "Tests/Road/Burger";
  inline static const std::string kPhotoFxTemplate = "Tests/Road/TakePic";

 protected:
  void SetUp() override {
    RoadTest::SetUp();
    Resources::Register(kBurgerTemplate, [](Transform* parent) {
      GameObject* go = CreateObject("Burger", parent);
      auto* food = go->AddComponent<Food>();
      food->minSecond = 2.f;
      food->maxSecond = 4.f;
      return go;
    });
    Resources::Register(kPhotoFxTemplate, [](Transform* parent) { return CreateObject("TakePic", parent); });
    MakeStore();
    MakeFootpath(1, 2);
    MakePools({{"Burger", kBurgerTemplate}, {"TakePic", kPhotoFxTemplate}});
    BuildScope build;
    GameObject* managers = CreateObject("Managers");
    managers->AddComponent<EffectManager>();
    managers->AddComponent<AudioManager>();
    manager = CreateObject("AdditionalConstructionManager")->AddComponent<AdditionalConstructionManager>();
  }
  void TearDown() override {
    RoadTest::TearDown();
    Resources::Unregister(kBurgerTemplate);
    Resources::Unregister(kPhotoFxTemplate);
  }

  // A callback of the visitor flow that records when it ran.
  std::function<void()> Recorder(std::vector<double>& times) {
    return [&times] { times.push_back(Time::timeAsDouble()); };
  }
  Guest* Visitor() { return SpawnGuest(footpath->GetNodePositon(kPreNode)); }
  static bool HoldsFood(Guest* g) { return g->gameObject()->GetComponentInChildren<Food>(true) != nullptr; }
  // Steps until the visitor stands at the node.
  bool ArriveAt(Guest* g, int node, double maxSeconds = 3.0) {
    const Vec3 at = footpath->GetNodePositon(node);
    return host.RunUntil([&] { return Math::Distance(g->transform()->position(), at) < 1e-3f && g->waypoints.empty(); },
                         maxSeconds);
  }

  AdditionalConstructionManager* manager = nullptr;
};

}  // namespace cretacea::test
