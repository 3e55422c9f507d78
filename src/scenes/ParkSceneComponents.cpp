// Scene-file readers of the navigation-graph components.
#include "scenes/ParkSceneComponents.h"

#include "platform/data/JsonReader.h"
#include "platform/object/GameObject.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/SceneFile.h"
#include "visitors/paths/CarPath.h"
#include "visitors/paths/ChickenManPath.h"
#include "visitors/paths/ChickenPath.h"
#include "visitors/paths/FishermanPath.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"
#include "visitors/paths/GraphwayObject.h"
#include "visitors/paths/GuestPath.h"
#include "visitors/paths/GuestPathSecond.h"
#include "visitors/paths/SecurityPath.h"
#include "visitors/paths/ShipPath.h"

namespace cretacea {
namespace {

// Teaches the scene file reader how to turn component names into navigation-graph components. Each
// registration pairs a name with a function that adds the component to the object being built and
// copies its fields from the file. Markers share one template because they carry no data, while
// the graph, its nodes and its connections have readers of their own. Registration has to run
// before a park scene file using these names is built.
template <class Marker>
void RegisterMarker(const char* type) {
  SceneFile::RegisterComponent(type, [](GameObject& go, const JsonReader&) { go.AddComponent<Marker>(); });
}

}  // namespace

void RegisterParkSceneComponents() {
  RegisterEngineComponents();
  RegisterMarker<GraphwayObject>("GraphwayObject");
  RegisterMarker<GuestPath>("GuestPath");
  RegisterMarker<GuestPathSecond>("GuestPathSecond");
  RegisterMarker<CarPath>("CarPath");
  // The scenery walkers' graphs: the sea creature, the guard, the chickens, their keeper, the fisherman.
  RegisterMarker<ShipPath>("ShipPath");
  RegisterMarker<SecurityPath>("SecurityPath");
  RegisterMarker<ChickenPath>("ChickenPath");
  RegisterMarker<ChickenManPath>("ChickenManPath");
  RegisterMarker<FishermanPath>("FishermanPath");
  // The graph reads its "Nodes" and "Connections" children in its creation step, which a scene build
  // holds back until the whole tree exists.
  SceneFile::RegisterComponent("Graphway", [](GameObject& go, const JsonReader& f) {
    auto* graph = go.AddComponent<Graphway>();
    // The component's own value is the fallback, so a file without this field keeps the limit the
    // class sets.
    graph->pathfindFrameLimit = f.Get<int>("pathfindFrameLimit", graph->pathfindFrameLimit);
  });
  SceneFile::RegisterComponent("GraphwayNode", [](GameObject& go, const JsonReader& f) {
    const int id = f.Get<int>("nodeID");
    f.Require(id != -1, "nodeID", "-1 names no node");
    go.AddComponent<GraphwayNode>()->SetNodeID(id);
  });
  SceneFile::RegisterComponent("GraphwayConnection", [](GameObject& go, const JsonReader& f) {
    const int type = f.Get<int>("connectionType", 0);
    // The range is checked before the cast, since static_cast would turn a 3 into an enum value
    // without complaint.
    f.Require(type >= 0 && type <= 2, "connectionType", "must be 0 (both ways), 1 (A to B) or 2 (B to A)");
    auto* c = go.AddComponent<GraphwayConnection>();
    c->SetConnectionData(f.Get<int>("nodeIDA"), f.Get<int>("nodeIDB"), static_cast<GraphwayConnectionTypes>(type));
    // A connection giving just its two node IDs is both ways, enabled and of weight 1.
    c->disabled = f.Get<bool>("disabled", false);
    c->speedWeight = f.Get<float>("speedWeight", 1.f);
  });
}

}  // namespace cretacea
