// Builds small navigation graphs in code the way the scene authors them ("Nodes", "Connections",
// bend points as children), and a fresh engine per test.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cretacea::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetPrinting(false);
    Engine::Reset();
    Random::Default().Seed(1234);
  }
  void TearDown() override { Engine::Reset(); }
  HeadlessHost host{1.0 / 60.0};
};

// Lays out the authoring objects of one graph; Build() attaches the graph and lets it read them.
class GraphBuilder {
 public:
  explicit GraphBuilder(std::string name = "Graph", bool withNodes = true, bool withConnections = true) {
    World::Current().BeginBuild();
    open_ = true;
    root_ = CreateObject(std::move(name));
    if (withNodes) nodes_ = CreateObject("Nodes", root_->transform());
    if (withConnections) connections_ = CreateObject("Connections", root_->transform());
  }
  ~GraphBuilder() {
    if (open_) World::Current().EndBuild();
  }

  GraphBuilder& Node(int id, Vec3 position, Quat rotation = Math::Identity()) {
    GameObject* go = CreateObject("Node" + std::to_string(id), nodes_->transform());
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    go->AddComponent<GraphwayNode>()->SetNodeID(id);
    return *this;
  }
  GraphBuilder& Connect(int a, int b, GraphwayConnectionTypes type = GraphwayConnectionTypes::Bidirectional,
                        float speedWeight = 1.f, bool disabled = false, std::vector<Vec3> bends = {}) {
    GameObject* go = CreateObject("Connection" + std::to_string(count_++), connections_->transform());
    auto* c = go->AddComponent<GraphwayConnection>();
    c->SetConnectionData(a, b, type);
    c->speedWeight = speedWeight;
    c->disabled = disabled;
    for (size_t i = 0; i < bends.size(); ++i) {
      GameObject* s = CreateObject("Subnode" + std::to_string(i), go->transform());
      s->transform()->SetPosition(bends[i]);
    }
    return *this;
  }
  // Nodes 0..n-1 one unit apart along x, each joined to the next.
  GraphBuilder& Chain(int n) {
    for (int i = 0; i < n; ++i) Node(i, Vec3(float(i), 0.f, 0.f));
    for (int i = 0; i + 1 < n; ++i) Connect(i, i + 1);
    return *this;
  }
  Graphway* Build(int frameLimit = 100) {
    auto* g = root_->AddComponent<Graphway>();
    g->pathfindFrameLimit = frameLimit;
    open_ = false;
    World::Current().EndBuild();
    return g;
  }
  GameObject* root() const { return root_; }

 private:
  GameObject* root_ = nullptr;
  GameObject* nodes_ = nullptr;
  GameObject* connections_ = nullptr;
  int count_ = 0;
  bool open_ = false;
};

// Records the answer of one path request and the frame in which it came.
struct Answer {
  bool called = false;
  int64_t frame = -1;
  std::optional<std::vector<GwWaypoint>> path;
  GwPathCallback Callback() {
    return [this](std::optional<std::vector<GwWaypoint>> p) {
      EXPECT_FALSE(called) << "answered twice";
      called = true;
      frame = Time::frameCount();
      path = std::move(p);
    };
  }
};

}  // namespace cretacea::test
