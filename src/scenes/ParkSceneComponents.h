// The navigation-graph components a park scene file may carry: the graph, its authored nodes and
// connections, and the markers by which movers find their graph.
#pragma once

namespace cretacea {

// Registers the engine components and "Graphway", "GraphwayObject", "GraphwayNode",
// "GraphwayConnection", "GuestPath", "GuestPathSecond", "CarPath" and the scenery walkers' markers ("ShipPath",
// "SecurityPath", "ChickenPath", "ChickenManPath", "FishermanPath") with the scene file reader.
void RegisterParkSceneComponents();

}  // namespace cretacea
