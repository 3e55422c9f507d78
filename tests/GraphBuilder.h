// Lays out navigation graphs in code the way the scene authors them ("Nodes", "Connections", bend
// points as children); shared by every test program that needs a small graph.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"

#include <string>
#include <vector>

namespace cretacea::test {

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

}  // namespace cretacea::test
