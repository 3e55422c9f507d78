// Generates the first island's park layout: assets/scenes/Backup.json (ground, water, paths, the car
// road, the two visitor footpath graphs, the entrance, the car park, nine attraction sections, the
// side stops and the park's life: the main house and its cashier, the money pile, the scenery scenes,
// the sea creature's ring, the guard's round, the pearl and the figures' section graphs) and
// assets/scenes/BackupNodes.json (the node ids the park's components are given).
//
//   park_layout [assets/scenes]
//
// The park is laid out on a grid (u to the right, v away from the park camera's default view) so that
// it reads as a map from there; every position is turned into world space once, at output.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The layout frame: the camera's default view looks at kCentre with its yaw kYaw.
constexpr double kYaw = 67.6;
constexpr double kCentreX = 12.0, kCentreZ = 5.0;
constexpr double kPi = 3.14159265358979323846;

double Round(double x) { return std::round(x * 100.0) / 100.0; }

json World(double u, double v, double y) {
  const double a = kYaw * kPi / 180.0;
  // right = (cos a, 0, -sin a), forward = (sin a, 0, cos a)
  const double x = kCentreX + u * std::cos(a) + v * std::sin(a);
  const double z = kCentreZ - u * std::sin(a) + v * std::cos(a);
  return json::array({Round(x), Round(y), Round(z)});
}
json Yaw(double local) { return json::array({0.0, Round(kYaw + local), 0.0}); }
json Colour(double r, double g, double b) { return json::array({r, g, b}); }

json Object(const std::string& name) { return json{{"name", name}}; }

// A flat or solid shape standing on the layout grid.
json ShapeObject(const std::string& name, const std::string& kind, json colour, double u, double v, double y,
                 double w, double h, double d, double localYaw = 0.0) {
  json o = Object(name);
  o["position"] = World(u, v, y);
  o["rotation"] = Yaw(localYaw);
  o["components"] = json::array({json{{"type", "Shape"}, {"kind", kind}, {"colour", std::move(colour)},
                                      {"size", json::array({w, h, d})}}});
  return o;
}

// A straight footpath or road piece between two grid points.
json Ribbon(const std::string& name, json colour, double u0, double v0, double u1, double v1, double width, double y) {
  const double du = u1 - u0, dv = v1 - v0;
  const double length = std::sqrt(du * du + dv * dv);
  // Local +z runs along the piece: its yaw in the grid is measured from +v towards +u.
  const double angle = std::atan2(du, dv) * 180.0 / kPi;
  return ShapeObject(name, "PathRibbon", std::move(colour), (u0 + u1) / 2, (v0 + v1) / 2, y, width, 0.0,
                     length + width, angle);
}

enum Dir { Both = 0, AToB = 1 };

struct Graph {
  struct Node {
    int id;
    double u, v;
    double yaw;
  };
  struct Link {
    int a, b;
    Dir dir;
  };
  std::vector<Node> nodes;
  std::vector<Link> links;
  std::map<int, size_t> index;

  int Add(int id, double u, double v, double yaw = 0.0) {
    if (index.count(id)) {
      std::fprintf(stderr, "node %d authored twice\n", id);
      std::exit(2);
    }
    index[id] = nodes.size();
    nodes.push_back({id, u, v, yaw});
    return id;
  }
  void Link2(int a, int b, Dir d = Both) {
    if (!index.count(a) || !index.count(b)) {
      std::fprintf(stderr, "connection %d-%d names a missing node\n", a, b);
      std::exit(2);
    }
    links.push_back({a, b, d});
  }
  void Chain(const std::vector<int>& ids, Dir d = Both) {
    for (size_t i = 1; i < ids.size(); ++i) Link2(ids[i - 1], ids[i], d);
  }
  const Node& At(int id) const { return nodes[index.at(id)]; }

  // The graph object: "Nodes" and "Connections" children as the graph reads them at creation.
  json ToObject(const std::string& name, const std::string& marker, double du, double dv, double y) const {
    json nodesRoot = Object("Nodes");
    nodesRoot["children"] = json::array();
    for (const Node& n : nodes) {
      json o = Object("Node " + std::to_string(n.id));
      o["position"] = World(n.u + du, n.v + dv, y);
      o["rotation"] = Yaw(n.yaw);
      o["components"] = json::array({json{{"type", "GraphwayNode"}, {"nodeID", n.id}}});
      nodesRoot["children"].push_back(std::move(o));
    }
    json linksRoot = Object("Connections");
    linksRoot["children"] = json::array();
    for (const Link& l : links) {
      json o = Object("Connection " + std::to_string(l.a) + "-" + std::to_string(l.b));
      o["components"] = json::array({json{{"type", "GraphwayConnection"}, {"nodeIDA", l.a}, {"nodeIDB", l.b},
                                          {"connectionType", static_cast<int>(l.dir)}}});
      linksRoot["children"].push_back(std::move(o));
    }
    json g = Object(name);
    g["components"] = json::array({json{{"type", "Graphway"}}, json{{"type", "GraphwayObject"}},
                                   json{{"type", marker}}});
    g["children"] = json::array({std::move(nodesRoot), std::move(linksRoot)});
    return g;
  }
};

// ---- Layout constants (grid units) -----------------------------------------------------------------

constexpr double kIslandHalfU = 52, kIslandHalfV = 38;
// Flat surfaces lie on three levels far enough apart to never fight: the island with its footpaths,
// the raised floors (sections, plaza, car park, roads) and the walkway over the car park's aisle.
constexpr double kRaised = 0.3, kTop = 0.6;
constexpr int kSections = 9;
constexpr int kQueueSlots = 20;
constexpr int kBoothLines = 4;
constexpr int kBoothPlaces = 10;
constexpr int kGroundPlaces = 24;
constexpr int kWaitingPlaces = 5;
constexpr int kToilets = 8;
const double kColumns[3] = {-28, 0, 28};
const double kRows[3] = {-1, 14, 29};  // section centres; each row's path runs 7 below it
constexpr double kSectionHalfU = 10, kSectionHalfV = 5;
const double kVerticalPaths[4] = {-42, -14, 14, 42};

// Visitor graph ids.
constexpr int kEntrancePre = 1, kGoAway = 2, kBasementPickUp = 3;
int BoothPlace(int line, int k) { return 100 + line * 20 + k; }
int BoothGate(int line) { return 100 + line * 20 + 15; }
int SectionBase(int s) { return 1000 + s * 100; }
int Ticket(int s) { return SectionBase(s); }
int Out(int s) { return SectionBase(s) + 1; }
int Queue(int s, int k) { return SectionBase(s) + 10 + k; }
int Counter(int s, int k) { return SectionBase(s) + 50 + k; }
int Toilet(int k) { return 600 + k; }
constexpr int kRestroomDoor = 610, kPhoto0 = 620, kPhoto1 = 621;

// Car road ids.
constexpr int kCarSpawn = 1, kCarExit = 2, kBasementIn = 3, kBasementOut = 4;
int Waiting(int k) { return 10 + k; }
int Place(int i) { return 100 + i; }
int Backing(int i) { return 200 + i; }

// Car-park geometry: two rows of twelve places either side of an aisle.
constexpr double kAisleV = -22, kParkWestU = -50, kPlaceStep = 2.4;
constexpr double kBarrierU = kParkWestU - 2, kSeaU = -80;
double PlaceU(int i) { return kParkWestU + 3 + (i % 12) * kPlaceStep; }
double PlaceV(int i) { return i < 12 ? kAisleV + 4 : kAisleV - 4; }

struct Layout {
  Graph guests, cars;
  json park = json::array();
  json nodes;
  std::vector<int> stroll;
  // Objects at the scene's root beside the park: the scenery walkers' own graphs.
  json life = json::array();
};

// A piece of a scenery object, placed in its parent's frame (x along u, z along v when the parent
// stands on the grid with no turn of its own).
json Piece(const std::string& name, const std::string& kind, json colour, double x, double y, double z, double w,
           double h, double d, double localYaw = 0.0) {
  json o = Object(name);
  o["position"] = json::array({Round(x), Round(y), Round(z)});
  o["rotation"] = json::array({0.0, Round(localYaw), 0.0});
  o["components"] = json::array({json{{"type", "Shape"}, {"kind", kind}, {"colour", std::move(colour)},
                                      {"size", json::array({w, h, d})}}});
  return o;
}

// An empty object on the grid that holds pieces.
json Holder(const std::string& name, double u, double v, double y, double localYaw = 0.0) {
  json o = Object(name);
  o["position"] = World(u, v, y);
  o["rotation"] = Yaw(localYaw);
  o["children"] = json::array();
  return o;
}

// The car park's look as the player buys spaces (the park scene gives it to the car park's scenery
// components): a fence round each ground place, in the order the places open; three groups of trees and
// rocks on the places that open later, one going with each parking level; the rock over the basement
// ramp and the roof that replaces it; the barrier's two arms; the watch tower and the guard.
void BuildCarParkScenery(Layout& L, double east) {
  json model = Holder("CarParkModel", 0, 0, 0);
  const json white = Colour(0.95, 0.95, 0.9);
  for (int i = 0; i < kGroundPlaces; ++i) {
    json fence = Object("Fence " + std::to_string(i + 1));
    fence["position"] = json::array({Round(PlaceU(i)), kRaised, Round(PlaceV(i))});
    fence["rotation"] = json::array({0.0, i < 12 ? 0.0 : 180.0, 0.0});
    fence["children"] = json::array({Piece("RailLeft", "Box", white, -1.1, 0.3, 0, 0.12, 0.6, 4),
                                     Piece("RailRight", "Box", white, 1.1, 0.3, 0, 0.12, 0.6, 4),
                                     Piece("RailBack", "Box", white, 0, 0.3, 2.1, 2.3, 0.6, 0.12)});
    model["children"].push_back(std::move(fence));
  }
  // Group g stands on the places [first, last) that open about when it goes.
  const int groups[3][2] = {{8, 12}, {12, 18}, {18, 24}};
  for (int gi = 0; gi < 3; ++gi) {
    json group = Object("TreesAndRocks " + std::to_string(gi + 1));
    group["children"] = json::array();
    for (int i = groups[gi][0]; i < groups[gi][1]; ++i) {
      const std::string n = std::to_string(i + 1);
      if (i % 2 == 0) {
        group["children"].push_back(
            Piece("Tree " + n, "Cylinder", Colour(0.2, 0.5, 0.22), PlaceU(i), kRaised + 1.2, PlaceV(i), 1, 2.4, 1));
      } else {
        group["children"].push_back(
            Piece("Rock " + n, "Sphere", Colour(0.55, 0.55, 0.56), PlaceU(i), kRaised + 0.5, PlaceV(i), 1.4, 1, 1.2));
      }
    }
    model["children"].push_back(std::move(group));
  }
  const double rampU = east + 3;
  json rock = Object("BasementRock");
  rock["position"] = json::array({Round(rampU), kRaised, kAisleV});
  // Either side of the walkway that crosses the ramp.
  rock["children"] = json::array({Piece("Stone 1", "Sphere", Colour(0.5, 0.48, 0.45), 0, 0.8, -2.6, 3.4, 1.6, 3),
                                  Piece("Stone 2", "Sphere", Colour(0.46, 0.44, 0.42), 0, 0.9, 2.9, 3.2, 1.8, 2.6)});
  model["children"].push_back(std::move(rock));
  json roof = Object("BasementRoof");
  roof["position"] = json::array({Round(rampU), kRaised, kAisleV});
  roof["children"] = json::array({Piece("Roof", "Box", Colour(0.3, 0.45, 0.6), 0, 2.6, 0, 3.6, 0.3, 9)});
  for (int k = 0; k < 4; ++k)
    roof["children"].push_back(Piece("Pillar " + std::to_string(k + 1), "Box", Colour(0.7, 0.7, 0.72),
                                     k % 2 ? 1.6 : -1.6, 1.3, k / 2 ? 4.2 : -4.2, 0.3, 2.6, 0.3));
  model["children"].push_back(std::move(roof));
  L.park.push_back(std::move(model));

  // The barrier across the road in, just before its node: each arm hinges on its post and lies across
  // half the road when closed (the park scene swings them up about their x axis).
  json barrier = Holder("CarParkBarrier", kBarrierU - 0.8, -30, kRaised);
  const json red = Colour(0.9, 0.2, 0.2);
  barrier["children"] = json::array({Piece("Post 1", "Box", Colour(0.3, 0.3, 0.32), 0, 0.6, 1.9, 0.3, 1.2, 0.3),
                                     Piece("Post 2", "Box", Colour(0.3, 0.3, 0.32), 0, 0.6, -1.9, 0.3, 1.2, 0.3)});
  for (int k = 0; k < 2; ++k) {
    const double side = k == 0 ? 1.9 : -1.9;
    json arm = Object("Arm " + std::to_string(k + 1));
    arm["position"] = json::array({0.0, 1.0, side});
    arm["children"] = json::array({Piece("Bar", "Box", red, 0, 0, -side * 0.45, 0.15, 0.15, 1.7)});
    barrier["children"].push_back(std::move(arm));
  }
  L.park.push_back(std::move(barrier));
  json tower = Holder("WatchTower", kBarrierU - 2.5, -26.5, kRaised);
  tower["children"] = json::array({Piece("Legs", "Box", Colour(0.45, 0.35, 0.25), 0, 1.5, 0, 1.1, 3, 1.1),
                                   Piece("Cabin", "Box", Colour(0.85, 0.85, 0.8), 0, 3.6, 0, 1.8, 1.2, 1.8),
                                   Piece("Camera", "Sphere", Colour(0.15, 0.15, 0.15), 0, 4.5, -0.6, 0.5, 0.5, 0.5)});
  L.park.push_back(std::move(tower));
  json guard = Holder("SecurityMan", kBarrierU - 1.2, -27.4, kRaised);
  guard["children"] = json::array({Piece("Body", "Cylinder", Colour(0.2, 0.3, 0.7), 0, 0.9, 0, 0.6, 1.8, 0.6),
                                   Piece("Cap", "Sphere", Colour(0.1, 0.12, 0.3), 0, 1.95, 0, 0.5, 0.3, 0.5)});
  L.park.push_back(std::move(guard));
}

void BuildCarRoad(Layout& L) {
  Graph& g = L.cars;
  g.Add(kCarSpawn, kSeaU, -30, 90);
  std::vector<int> in = {kCarSpawn};
  // The waiting line before the barrier, head first: the head stands nearest the barrier.
  for (int k = kWaitingPlaces - 1; k >= 0; --k) in.push_back(g.Add(Waiting(k), kBarrierU - 3 - 3.0 * k, -30, 90));
  g.Add(20, kBarrierU, -30, 90);  // the barrier
  in.push_back(20);
  g.Chain(in, AToB);
  // The aisle: the backing-out nodes of the row above on one side, of the row below on the other.
  std::vector<int> aisle;
  for (int i = 0; i < 12; ++i) {
    g.Add(Backing(i), PlaceU(i), kAisleV + 1, 90);
    g.Add(Backing(i + 12), PlaceU(i), kAisleV - 1, 90);
    aisle.push_back(Backing(i));
  }
  g.Add(21, kParkWestU, kAisleV, 90);
  g.Add(22, PlaceU(11) + 3, kAisleV, 90);
  g.Link2(20, 21, AToB);
  std::vector<int> chain = {21};
  chain.insert(chain.end(), aisle.begin(), aisle.end());
  chain.push_back(22);
  g.Chain(chain);
  for (int i = 0; i < kGroundPlaces; ++i) {
    // Nose into the place; the node's rotation orients a parked car.
    g.Add(Place(i), PlaceU(i), PlaceV(i), i < 12 ? 0 : 180);
    g.Link2(Backing(i), Place(i));
    if (i >= 12) g.Link2(Backing(i - 12), Backing(i));
  }
  // The basement ramp at the aisle's east end, and the road out past the sea wall.
  const double east = g.At(22).u;
  g.Add(kBasementIn, east + 3, kAisleV + 3, 90);
  g.Add(kBasementOut, east + 3, kAisleV - 3, 180);
  g.Link2(22, kBasementIn, AToB);
  g.Add(23, east, -34, 270);
  g.Add(kCarExit, kSeaU, -34, 270);
  g.Link2(22, 23, AToB);
  g.Link2(kBasementOut, 23, AToB);
  g.Link2(23, kCarExit, AToB);

  // Roads drawn under the graph.
  const json asphalt = Colour(0.36, 0.36, 0.38);
  L.park.push_back(Ribbon("RoadIn", asphalt, kSeaU - 10, -30, kBarrierU, -30, 3.2, kRaised));
  L.park.push_back(Ribbon("RoadOut", asphalt, kSeaU - 10, -34, east, -34, 3.2, kRaised));
  L.park.push_back(Ribbon("RoadRamp", asphalt, east, -34, east, kAisleV, 3.2, kRaised));
  L.park.push_back(Ribbon("RoadBarrier", asphalt, kBarrierU, -30, kParkWestU, kAisleV, 3.2, kRaised));
  L.park.push_back(Ribbon("CarParkAisle", asphalt, kParkWestU, kAisleV, east, kAisleV, 4, kRaised));
  L.park.push_back(ShapeObject("CarParkGround", "Plane", Colour(0.5, 0.5, 0.52), (kParkWestU + east) / 2, kAisleV,
                               kRaised, east - kParkWestU + 2, 0, 14));
  L.park.push_back(ShapeObject("BasementRamp", "Box", Colour(0.45, 0.42, 0.4), east + 3, kAisleV, 0.4, 3, 0.8, 8));
  BuildCarParkScenery(L, east);
  json spawn = Object("CarSpawnPoint");
  spawn["position"] = World(kSeaU, -30, 0);
  spawn["rotation"] = Yaw(90);
  L.park.push_back(std::move(spawn));
  json exit = Object("CarExitPoint");
  exit["position"] = World(kSeaU, -34, 0);
  exit["rotation"] = Yaw(270);
  L.park.push_back(std::move(exit));

  json ground = json::array();
  for (int group = 0; group < 2; ++group) {
    json places = json::array();
    for (int i = group * 12; i < group * 12 + 12; ++i)
      places.push_back(json{{"nodeID", Place(i)}, {"backwardNodeID", Backing(i)}});
    ground.push_back(json{{"carSlotIds", places}, {"isClosed", false}});
  }
  json waiting = json::array();
  for (int k = 0; k < kWaitingPlaces; ++k) waiting.push_back(Waiting(k));
  L.nodes["carPark"] = json{{"slotIdWatingLineData", json{{"slotDataList", waiting}, {"isClosed", false}}},
                            {"slotIdDataLists", ground},
                            {"basementCarInNodeId", kBasementIn},
                            {"basementCarOutNodeId", kBasementOut},
                            {"goAwayNodeId", kCarExit}};
  L.nodes["carSpawner"] = json{{"carPosSpawn", "CarSpawnPoint"}, {"spawnNode", kCarSpawn}};
}

void BuildGuestPaths(Layout& L) {
  Graph& g = L.guests;
  const json path = Colour(0.86, 0.78, 0.6);
  const json plaza = Colour(0.8, 0.72, 0.55);

  // The car park's walkway along the aisle: a visitor reaches every place from here.
  std::vector<int> walk;
  for (int i = 0; i < 12; ++i) walk.push_back(g.Add(10 + i, PlaceU(i), kAisleV + 0.8));
  const double east = PlaceU(11) + 3;
  g.Add(kBasementPickUp, east + 1, kAisleV + 1);
  walk.push_back(kBasementPickUp);
  g.Add(30, -12, -29);  // the plaza before the booths
  walk.push_back(30);
  g.Chain(walk);
  g.Add(kEntrancePre, -4, -29);
  g.Link2(30, kEntrancePre);

  // The four booth lines: pre-node -> tail ... head -> booth gate -> the park. One way, so leaving
  // visitors take the exit walk and not the lines.
  std::vector<int> gates;
  for (int line = 0; line < kBoothLines; ++line) {
    const double u = -7.5 + line * 3.0;
    std::vector<int> ids = {kEntrancePre};
    for (int k = kBoothPlaces - 1; k >= 0; --k) ids.push_back(g.Add(BoothPlace(line, k), u, -16 - 0.9 * k, 0));
    ids.push_back(g.Add(BoothGate(line), u, -12.5));
    g.Chain(ids, AToB);
    gates.push_back(BoothGate(line));
    L.park.push_back(ShapeObject("TicketBooth" + std::to_string(line + 1), "Box", Colour(0.95, 0.55, 0.2), u, -14.2,
                                 1.0, 2.2, 2.0, 1.2));
    L.park.push_back(Ribbon("BoothLine" + std::to_string(line + 1), plaza, u, -25, u, -13, 1.4, kRaised));
    // Where the barrier of a closed line stands (at its tail), the light that comes on when the booth
    // opens, and where the timer over the booth that counts its check-in down stands.
    const std::string n = std::to_string(line + 1);
    json barrierAt = Holder("BoothBarrierPos " + n, u, -25.3, kRaised);
    barrierAt.erase("children");
    L.park.push_back(std::move(barrierAt));
    json light = ShapeObject("BoothFx " + n, "Sphere", Colour(0.3, 0.95, 0.4), u, -14.2, 2.3, 0.6, 0.6, 0.6);
    light["active"] = false;
    L.park.push_back(std::move(light));
    json countdown = Holder("BoothCooldown " + n, u, -14.2, 3.3);
    countdown.erase("children");
    L.park.push_back(std::move(countdown));
  }
  L.park.push_back(Ribbon("EntrancePlaza", plaza, -14, -29, 16, -29, 3, kRaised));
  L.park.push_back(Ribbon("CarParkWalk", plaza, PlaceU(0), kAisleV + 0.9, -12, kAisleV + 0.9, 1.2, kTop));
  L.park.push_back(Ribbon("CarParkWalkToPlaza", plaza, -12, kAisleV + 0.9, -12, -29, 1.6, kRaised));

  // The path network: a horizontal path below each row of sections and four vertical paths.
  // Every crossing and every stop along a path is a node; a path is a chain of its stops.
  std::map<std::pair<int, int>, int> at;  // (u*10, v*10) -> node id
  int nextPathId = 200;
  auto stop = [&](double u, double v) {
    const auto key = std::make_pair(static_cast<int>(std::lround(u * 10)), static_cast<int>(std::lround(v * 10)));
    auto it = at.find(key);
    if (it != at.end()) return it->second;
    const int id = g.Add(nextPathId++, u, v);
    at[key] = id;
    return id;
  };
  std::map<double, std::vector<double>> rowStops;  // v -> the u of its stops
  std::map<double, std::vector<double>> colStops;  // u -> the v of its stops
  for (double r : kRows)
    for (double c : kVerticalPaths) {
      rowStops[r - 7].push_back(c);
      colStops[c].push_back(r - 7);
    }
  // The top path closes the grid behind the last row.
  for (double c : kVerticalPaths) {
    rowStops[kRows[2] + 7].push_back(c);
    colStops[c].push_back(kRows[2] + 7);
  }
  // Where the booth gates and the exit walk meet the first path.
  const double firstPath = kRows[0] - 7;
  for (int line = 0; line < kBoothLines; ++line) rowStops[firstPath].push_back(-7.5 + line * 3.0);
  rowStops[firstPath].push_back(18);
  for (int s = 0; s < kSections; ++s) {
    const double c = kColumns[s % 3], r = kRows[s / 3];
    rowStops[r - 7].push_back(c - 7);  // below the ticket node
    rowStops[r - 7].push_back(c + 7);  // below the exit node
    rowStops[r - 7].push_back(c);      // a stroll stop in front of the section
    colStops[c + 14].push_back(r - 2);  // beside the food counters
    colStops[c + 14].push_back(r + 2);
  }
  colStops[42].push_back(kRows[1] - 2);  // the restroom door
  colStops[-42].push_back(kRows[2] + 3);  // the photo spots
  colStops[42].push_back(kRows[2] + 3);
  for (auto& [v, us] : rowStops) {
    std::sort(us.begin(), us.end());
    us.erase(std::unique(us.begin(), us.end()), us.end());
    std::vector<int> ids;
    for (double u : us) ids.push_back(stop(u, v));
    g.Chain(ids);
    L.park.push_back(Ribbon("Path v" + std::to_string(static_cast<int>(v)), path, us.front(), v, us.back(), v, 2.2, 0.0));
  }
  for (auto& [u, vs] : colStops) {
    std::sort(vs.begin(), vs.end());
    vs.erase(std::unique(vs.begin(), vs.end()), vs.end());
    std::vector<int> ids;
    for (double v : vs) ids.push_back(stop(u, v));
    g.Chain(ids);
    L.park.push_back(Ribbon("Path u" + std::to_string(static_cast<int>(u)), path, u, vs.front(), u, vs.back(), 2.2, 0.0));
  }
  for (int line = 0; line < kBoothLines; ++line) g.Link2(BoothGate(line), stop(-7.5 + line * 3.0, firstPath), AToB);

  // The exit walk: from the first path down to the plaza, on to the car park or the harbour exit.
  const int exitTop = stop(18, firstPath);
  g.Add(31, 18, -29);
  g.Link2(exitTop, 31);
  g.Link2(31, kEntrancePre);
  g.Add(kGoAway, 30, -33);
  g.Link2(31, kGoAway);
  L.park.push_back(Ribbon("ExitWalk", path, 18, firstPath, 18, -29, 2.2, 0.0));
  L.park.push_back(Ribbon("HarbourWalk", path, 16, -29, 30, -33, 2.2, 0.0));
  L.park.push_back(ShapeObject("Harbour", "Box", Colour(0.55, 0.4, 0.28), 33, -35, 0.2, 10, 0.4, 4));
  json exitPoint = Object("GuestExitPoint");
  exitPoint["position"] = World(30, -33, 0);
  L.park.push_back(std::move(exitPoint));
  L.park.push_back(ShapeObject("EntranceGate", "Box", Colour(0.6, 0.35, 0.2), 0, -11.5, 1.5, 16, 3, 0.6));

  // Nine attraction sections: ticket node at the front left, a snake of twenty queue places from the
  // ticket towards the ride (head last in the snake, first in the data), the exit at the front right.
  json sections = json::array();
  const json block = Colour(0.32, 0.55, 0.3);
  for (int s = 0; s < kSections; ++s) {
    const double c = kColumns[s % 3], r = kRows[s / 3];
    g.Add(Ticket(s), c - 7, r - kSectionHalfV - 0.5, 0);
    g.Link2(Ticket(s), stop(c - 7, r - 7));
    std::vector<int> snake = {Ticket(s)};
    for (int j = 0; j < kQueueSlots; ++j) {
      const int k = kQueueSlots - 1 - j;  // place number, head first
      const bool back = j >= kQueueSlots / 2;
      const int col = back ? kQueueSlots - 1 - j : j;
      g.Add(Queue(s, k), c - 7 + col * 0.9, r - 4 + (back ? 1.0 : 0.0), back ? 270 : 90);
      snake.push_back(Queue(s, k));
    }
    g.Chain(snake);
    g.Add(Out(s), c + 7, r - kSectionHalfV - 0.5, 180);
    g.Link2(Out(s), stop(c + 7, r - 7));
    // Two counters of the section's food stand, by the vertical path beside it.
    g.Add(Counter(s, 0), c + 11.5, r - 2, 90);
    g.Add(Counter(s, 1), c + 11.5, r + 2, 90);
    g.Link2(Counter(s, 0), stop(c + 14, r - 2));
    g.Link2(Counter(s, 1), stop(c + 14, r + 2));
    L.stroll.push_back(stop(c, r - 7));

    const std::string name = "Section" + std::to_string(s + 1);
    json sec = ShapeObject(name, "Plane", block, c, r, kRaised, 2 * kSectionHalfU, 0, 2 * kSectionHalfV);
    json site = ShapeObject(name + " Site", "Box", Colour(0.75, 0.7, 0.62), 0, 0, 0, 1, 1, 1);
    site["position"] = World(c + 2, r + 1.5, kRaised + 0.25);
    site["components"][0]["size"] = json::array({12, 0.5, 5});
    site["components"].push_back(json{{"type", "BoxCollider"}, {"size", json::array({12, 4, 5})}, {"enabled", false}});
    L.park.push_back(std::move(sec));
    L.park.push_back(std::move(site));
    L.park.push_back(Ribbon(name + " Queue", Colour(0.7, 0.62, 0.5), c - 7.4, r - 3.5, c + 2, r - 3.5, 2.2, kRaised));
    L.park.push_back(ShapeObject(name + " Food", "Box", Colour(0.95, 0.85, 0.3), c + 11.5, r, 0.75, 1.5, 1.5, 3));

    json queue = json::array();
    for (int k = 0; k < kQueueSlots; ++k) queue.push_back(Queue(s, k));
    sections.push_back(json{{"section", s},
                            {"object", name},
                            {"ticketBoothNode", Ticket(s)},
                            {"outNode", Out(s)},
                            {"slotIdDataList", json{{"slotDataList", queue}, {"isClosed", false}}},
                            {"foodNodes", json::array({Counter(s, 0), Counter(s, 1)})}});
  }

  // The restroom by the right-hand path, and two photo spots at the far beach.
  const int door = stop(42, kRows[1] - 2);
  g.Add(kRestroomDoor, 45, kRows[1] - 2);
  g.Link2(door, kRestroomDoor);
  json toilets = json::array();
  for (int k = 0; k < kToilets; ++k) {
    g.Add(Toilet(k), 47 + (k % 2) * 2.0, kRows[1] - 5 + (k / 2) * 2.0, 90);
    g.Link2(kRestroomDoor, Toilet(k));
    toilets.push_back(Toilet(k));
  }
  L.park.push_back(ShapeObject("Restroom", "Box", Colour(0.55, 0.75, 0.9), 48, kRows[1] - 2, 1.2, 5, 2.4, 9));
  g.Add(kPhoto0, -47, kRows[2] + 3);
  g.Link2(kPhoto0, stop(-42, kRows[2] + 3));
  g.Add(kPhoto1, 47, kRows[2] + 5);
  g.Link2(kPhoto1, stop(42, kRows[2] + 3));
  L.park.push_back(ShapeObject("PhotoSpot1", "Cylinder", Colour(0.9, 0.4, 0.7), -48.5, kRows[2] + 3, 0.5, 1.2, 1, 1.2));
  L.park.push_back(ShapeObject("PhotoSpot2", "Cylinder", Colour(0.9, 0.4, 0.7), 48.5, kRows[2] + 5, 0.5, 1.2, 1, 1.2));

  // Stroll nodes: the stops in front of the sections and the corners of the grid.
  for (double c : {-42.0, 42.0})
    for (double v : {kRows[0] - 7, kRows[2] + 7}) L.stroll.push_back(stop(c, v));

  json booths = json::array();
  for (int line = 0; line < kBoothLines; ++line) {
    json places = json::array();
    for (int k = 0; k < kBoothPlaces; ++k) places.push_back(BoothPlace(line, k));
    booths.push_back(json{{"slotDataList", places}, {"isClosed", line != 0}});
  }
  L.nodes["ticketEntrance"] = json{{"_preNodeOfTicketEntrance", kEntrancePre}, {"slotIdDataLists", booths},
                                   {"nextNodeToMove", BoothGate(0)}};
  L.nodes["sections"] = sections;
  L.nodes["guestManager"] = json{{"goAwayNode", kGoAway}, {"basementGuestInNode", kBasementPickUp},
                                 {"randomMoveNodes", json{{"slotDataList", L.stroll}, {"isClosed", false}}}};
  L.nodes["initGuestAndCar"] = json{{"_slotIdRandomNode", json{{"slotDataList", L.stroll}, {"isClosed", false}}}};
  L.nodes["restroom"] = json{{"object", "Restroom"}, {"slotList", toilets}};
  L.nodes["photoAreas"] = json::array({json{{"object", "PhotoSpot1"}, {"nodePosition", kPhoto0}},
                                       json{{"object", "PhotoSpot2"}, {"nodePosition", kPhoto1}}});
}

// The up-and-down ride (Section7) stops its cars at the front right of its site, where its riders get
// out and walk to the section's exit: a node there, joined to the exit node, starts their walk.
void BuildUpDownRideExit(Layout& L) {
  constexpr int kUpDownSection = 6;
  const double c = kColumns[kUpDownSection % 3], r = kRows[kUpDownSection / 3];
  // The site's centre is at (c + 2, r + 1.5); the cars stop 5.6 to its right.
  const int getOff = L.guests.Add(SectionBase(kUpDownSection) + 2, c + 8.5, r - 0.5);
  L.guests.Link2(getOff, Out(kUpDownSection));
}

// ---- The park's life: the cashier's house, the money pile, the scenery scenes, the sea creature and
// the walkers of the scenery, each on its own graph ---------------------------------------------------

// The id of the footpath node standing at a grid point (the generator's stops are found by place).
int GuestNodeAt(const Graph& g, double u, double v) {
  for (const Graph::Node& n : g.nodes)
    if (std::abs(n.u - u) < 1e-6 && std::abs(n.v - v) < 1e-6) return n.id;
  std::fprintf(stderr, "no footpath node at (%g, %g)\n", u, v);
  std::exit(2);
}

// A graph object without a path marker (the walker is given the graph by the scene).
json PlainGraph(const Graph& g, const std::string& name, double y) {
  json o = g.ToObject(name, "GraphwayObject", 0, 0, y);
  o["components"].erase(o["components"].size() - 1);
  return o;
}

// A small upright figure standing on the grid.
json Figure(const std::string& name, json colour, double u, double v, double y, double height = 1.6) {
  json o = Holder(name, u, v, y);
  o["children"].push_back(Piece("Body", "Cylinder", std::move(colour), 0, height / 2, 0, 0.6, height, 0.6));
  o["children"].push_back(Piece("Head", "Sphere", Colour(0.95, 0.8, 0.65), 0, height + 0.2, 0, 0.45, 0.45, 0.45));
  return o;
}

json Point(const std::string& name, double x, double y, double z) {
  json o = Object(name);
  o["position"] = json::array({Round(x), Round(y), Round(z)});
  return o;
}

json Hidden(json o) {
  o["active"] = false;
  return o;
}

// The main house by the exit walk, its cashier and the house's two footpath nodes (the door and the
// cashier's waiting place, the ids the house uses by default).
void BuildMainHouse(Layout& L) {
  constexpr int kDoor = 489, kWait = 490, kTurn = 491;
  Graph& g = L.guests;
  g.Add(kDoor, 23, -17, 90);
  g.Add(kWait, 25, -21, 0);
  // Where the house's walk leaves the exit walk.
  g.Add(kTurn, 18, -17);
  g.Link2(kTurn, GuestNodeAt(g, 18, kRows[0] - 7));
  g.Link2(kTurn, 31);
  g.Link2(kTurn, kDoor);
  g.Link2(kDoor, kWait);
  const json path = Colour(0.86, 0.78, 0.6);
  L.park.push_back(Ribbon("HouseWalk", path, 18, -17, 23, -17, 1.4, 0.0));
  L.park.push_back(Ribbon("CashierWalk", path, 23, -17, 25, -21, 1.2, 0.0));
  json house = Holder("MainHouse", 27, -17, 0);
  house["children"].push_back(Piece("Walls", "Box", Colour(0.9, 0.82, 0.7), 0, 1.5, 0, 5, 3, 4.5));
  house["children"].push_back(Piece("Roof", "Box", Colour(0.7, 0.25, 0.2), 0, 3.3, 0, 5.6, 0.6, 5));
  json packs = Object("MoneyPacks");
  packs["children"] = json::array();
  for (int k = 0; k < 8; ++k)
    packs["children"].push_back(
        Piece("MoneyPack " + std::to_string(k + 1), "Box", Colour(0.35, 0.75, 0.3), -3.2, 0.25 + 0.45 * (k / 2),
              -1.2 + 0.8 * (k % 2), 0.7, 0.4, 0.7));
  house["children"].push_back(std::move(packs));
  house["children"].push_back(Point("MoneyEffectPos", -3, 1, 0));
  L.park.push_back(std::move(house));
  json cashier = Figure("Cashier", Colour(0.3, 0.55, 0.35), 25, -21, kRaised);
  for (int k = 0; k < 4; ++k)
    cashier["children"].push_back(Piece("CashierBag " + std::to_string(k + 1), "Sphere", Colour(0.8, 0.7, 0.3),
                                        k % 2 ? 0.45 : -0.45, 0.7 + 0.35 * (k / 2), -0.35, 0.35, 0.35, 0.35));
  L.park.push_back(std::move(cashier));
  L.nodes["mainHouse"] = json{{"object", "MainHouse"}, {"cashier", "Cashier"}, {"endNodeID", kDoor},
                              {"beginNodeID", kWait}, {"moneyEffectSpawnPos", "MoneyEffectPos"}};
}

// The money pile stands where its floating money text rises: world (17, 6, -7) is 6 above it.
void BuildMoneyPile(Layout& L) {
  json pile = Object("SushiIncome");
  pile["position"] = json::array({17.0, kRaised, -7.0});
  pile["components"] = json::array({json{{"type", "Shape"}, {"kind", "Box"}, {"colour", Colour(0.95, 0.8, 0.2)},
                                         {"size", json::array({1.5, 1, 1.5})}},
                                    json{{"type", "Renderer"}},
                                    json{{"type", "BoxCollider"}, {"size", json::array({3, 12, 3})}}});
  L.park.push_back(std::move(pile));
  L.nodes["moneyPile"] = json{{"object", "SushiIncome"}, {"timeShowIncomeSushi", 60}, {"timeAutoReceiveIncomeSushi", 30}};
}

// The fishing building in the south-east: the fisherman walks from its door to the pond and back.
void BuildFishingBuilding(Layout& L) {
  Graph g;
  g.Chain({g.Add(0, 31, -24), g.Add(1, 35, -21), g.Add(2, 38.5, -18.5)});
  L.life.push_back(g.ToObject("FishermanPath", "FishermanPath", 0, 0, kRaised));
  json store = ShapeObject("FishStore", "Box", Colour(0.4, 0.6, 0.8), 31, -26.5, 1.2, 4, 2.4, 3);
  store["components"].push_back(json{{"type", "BoxCollider"}, {"size", json::array({4, 3, 3})}});
  L.park.push_back(std::move(store));
  L.park.push_back(ShapeObject("FishPond", "Water", Colour(0.25, 0.5, 0.85), 41, -17, 0.05, 6, 0, 5));
  json man = Figure("Fisherman", Colour(0.25, 0.35, 0.6), 31, -24, kRaised);
  man["children"].push_back(Hidden(Piece("Fish", "Box", Colour(0.75, 0.8, 0.85), 0.45, 1, 0, 0.2, 0.2, 0.6)));
  L.park.push_back(std::move(man));
  L.park.push_back(Holder("TakeFishFx", 38.5, -18.5, 1));
  L.nodes["fishStore"] = json{{"object", "FishStore"}, {"walker", "Fisherman"}, {"fishPondNodeID", 2},
                              {"beginNode", 0}, {"fish", "Fish"}, {"effect", "TakeFishFx"}};
}

// The chicken store on the west beach, its yard with the chickens, and the keeper who fetches one.
void BuildChickenStore(Layout& L) {
  Graph keeper;
  keeper.Chain({keeper.Add(0, -48, -1), keeper.Add(1, -47, 3), keeper.Add(2, -48, 6.5)});
  L.life.push_back(keeper.ToObject("ChickenManPath", "ChickenManPath", 0, 0, kRaised));
  Graph yard;
  yard.Add(0, -50, 8);
  yard.Add(1, -46, 8);
  yard.Add(2, -46, 12);
  yard.Add(3, -50, 12);
  yard.Add(4, -48, 10);
  yard.Chain({0, 1, 2, 3, 0});
  for (int k = 0; k < 4; ++k) yard.Link2(4, k);
  L.life.push_back(yard.ToObject("ChickenPath", "ChickenPath", 0, 0, kRaised));
  json store = ShapeObject("ChickenStore", "Box", Colour(0.85, 0.55, 0.35), -48, -3.5, 1.1, 4, 2.2, 3);
  store["components"].push_back(json{{"type", "BoxCollider"}, {"size", json::array({4, 3, 3})}});
  L.park.push_back(std::move(store));
  L.park.push_back(ShapeObject("ChickenYard", "Plane", Colour(0.75, 0.65, 0.4), -48, 10, 0.05, 5, 0, 5));
  L.park.push_back(Hidden(ShapeObject("ChickenSymbol", "Sphere", Colour(1, 0.85, 0.2), -48, -3.5, 3.2, 0.8, 0.8, 0.8)));
  json man = Figure("ChickenMan", Colour(0.6, 0.4, 0.25), -48, -1, kRaised);
  man["children"].push_back(Point("BubblePos", 0, 2.6, 0));
  man["children"].push_back(Hidden(Piece("CaughtChicken", "Sphere", Colour(0.98, 0.98, 0.95), 0.45, 1, 0, 0.4, 0.4, 0.5)));
  L.park.push_back(std::move(man));
  L.park.push_back(Holder("TakeChickenFx", -48, -1, 1));
  json chickens = json::array();
  for (int k = 0; k < 3; ++k) {
    const std::string n = "Chicken " + std::to_string(k + 1);
    json c = Holder(n, -49 + k, 9 + k, kRaised);
    c["children"].push_back(Piece("Body", "Sphere", Colour(0.98, 0.97, 0.92), 0, 0.3, 0, 0.5, 0.5, 0.6));
    L.park.push_back(std::move(c));
    chickens.push_back(n);
  }
  L.nodes["chickenStore"] = json{{"object", "ChickenStore"}, {"walker", "ChickenMan"}, {"fishPondNodeID", 2},
                                 {"beginNode", 0}, {"fish", "CaughtChicken"}, {"effect", "TakeChickenFx"},
                                 {"bubbleTextPos", "BubblePos"}, {"symbolOfItem", "ChickenSymbol"},
                                 {"chickens", chickens}};
}

// The crocodile scene off the north shore: the man rows from the jetty (node 2) to the islet's jetty
// (5), walks to its store (8), rows back and feeds the crocodile (9) on the beach.
void BuildCrocodileArea(Layout& L) {
  Graph g;
  g.Chain({g.Add(9, -34, 39.2), g.Add(1, -30, 39), g.Add(2, -27, 42), g.Add(3, -27, 46), g.Add(4, -27, 50),
           g.Add(5, -27, 54.5), g.Add(6, -27, 56), g.Add(8, -27, 58)});
  L.life.push_back(PlainGraph(g, "CrocodileWay", kRaised));
  L.park.push_back(ShapeObject("StoreIslet", "Plane", Colour(0.93, 0.85, 0.6), -27, 58, -0.2, 8, 0, 7));
  L.park.push_back(ShapeObject("IsletStore", "Box", Colour(0.6, 0.5, 0.75), -27, 60, 1, 3, 2, 2.5));
  json area = ShapeObject("CrocodileArea", "Box", Colour(0.45, 0.6, 0.3), -34, 39.8, 0.3, 3.5, 0.6, 2);
  area["components"].push_back(json{{"type", "BoxCollider"}, {"size", json::array({6, 4, 5})}});
  L.park.push_back(std::move(area));
  L.park.push_back(ShapeObject("Crocodile", "Box", Colour(0.3, 0.45, 0.25), -34, 40.3, 0.7, 3, 0.5, 0.9));
  L.park.push_back(Hidden(ShapeObject("CrocodileFish", "Box", Colour(0.75, 0.8, 0.85), -34, 39.4, 0.75, 0.8, 0.2, 0.5)));
  L.park.push_back(Hidden(ShapeObject("CrocodileSymbol", "Sphere", Colour(1, 0.85, 0.2), -34, 39.8, 2.8, 0.8, 0.8, 0.8)));
  json man = Figure("CrocodileMan", Colour(0.55, 0.3, 0.3), -30, 39, kRaised);
  man["children"].push_back(Point("BubblePos", 0, 2.6, 0));
  man["children"].push_back(Hidden(Piece("Creel", "Cylinder", Colour(0.6, 0.45, 0.25), -0.45, 0.8, 0, 0.5, 0.5, 0.5)));
  man["children"].push_back(Hidden(Piece("FishOfMan", "Box", Colour(0.75, 0.8, 0.85), 0.45, 1, 0, 0.2, 0.2, 0.6)));
  L.park.push_back(std::move(man));
  json boat = Holder("CrocodileBoat", -27, 42, -0.6);
  boat["children"].push_back(Piece("Hull", "Box", Colour(0.55, 0.35, 0.2), 0, 0.3, 0, 1.4, 0.6, 3));
  boat["children"].push_back(Hidden(Piece("Creel", "Cylinder", Colour(0.6, 0.45, 0.25), 0, 0.8, -0.8, 0.5, 0.5, 0.5)));
  boat["children"].push_back(Hidden(Piece("FishOnBoat", "Box", Colour(0.75, 0.8, 0.85), 0, 0.7, 0.6, 0.5, 0.2, 0.7)));
  L.park.push_back(std::move(boat));
  L.park.push_back(Holder("CrocodileMoneyFx", -34, 40.3, 1));
  L.nodes["crocodileArea"] = json{{"object", "CrocodileArea"}, {"graph", "CrocodileWay"}, {"man", "CrocodileMan"},
                                  {"boat", "CrocodileBoat"}, {"bubble", "BubblePos"}, {"fishGroup", "CrocodileFish"},
                                  {"itemSymbol", "CrocodileSymbol"}, {"effect", "CrocodileMoneyFx"},
                                  {"keyOfCrocodileMan", "bubble_crocodile_man"}};
}

// The fishing trip off the east beach: the boat and the fisherman share one graph (the jetty 0, the
// store door 11, the store 15 and three fishing spots), the wife walks her own (home 14, meeting 12).
void BuildFishingTrip(Layout& L) {
  Graph g;
  g.Chain({g.Add(15, 48, -1.5), g.Add(11, 48, -5), g.Add(10, 53, -6), g.Add(0, 56.5, -6)});
  const int spots[3] = {20, 21, 22};
  g.Add(20, 62, -12);
  g.Add(21, 67, -2);
  g.Add(22, 61, 6);
  g.Chain({0, 20, 21, 22, 0});
  L.life.push_back(PlainGraph(g, "BoatWay", kRaised));
  Graph w;
  w.Chain({w.Add(14, 46, 3), w.Add(13, 47, -2), w.Add(12, 50.5, -5)});
  L.life.push_back(PlainGraph(w, "WifeWay", kRaised));
  json market = ShapeObject("FishMarket", "Box", Colour(0.35, 0.55, 0.75), 48, 0.5, 1.2, 4, 2.4, 3);
  market["components"].push_back(json{{"type", "BoxCollider"}, {"size", json::array({4, 3, 3})}});
  L.park.push_back(std::move(market));
  L.park.push_back(Hidden(ShapeObject("FishTripSymbol", "Sphere", Colour(1, 0.85, 0.2), 48, 0.5, 3.4, 0.8, 0.8, 0.8)));
  json man = Figure("Fisherman2", Colour(0.2, 0.4, 0.45), 48, -5, kRaised);
  man["children"].push_back(Point("BubblePos", 0, 2.6, 0));
  man["children"].push_back(Hidden(Piece("FishOfFisherman", "Box", Colour(0.75, 0.8, 0.85), 0.45, 1, 0, 0.2, 0.2, 0.6)));
  man["children"].push_back(Hidden(Piece("FishInFisherman", "Cylinder", Colour(0.6, 0.45, 0.25), -0.45, 0.8, 0, 0.5, 0.5, 0.5)));
  L.park.push_back(std::move(man));
  json wife = Figure("WomanWife", Colour(0.85, 0.35, 0.55), 46, 3, kRaised);
  wife["children"].push_back(Point("BubblePos", 0, 2.6, 0));
  L.park.push_back(std::move(wife));
  json boat = Holder("FishingBoat", 56.5, -6, -0.6);
  boat["children"].push_back(Piece("Hull", "Box", Colour(0.5, 0.3, 0.2), 0, 0.3, 0, 1.4, 0.6, 3));
  boat["children"].push_back(Hidden(Piece("FishOnBoat", "Box", Colour(0.6, 0.45, 0.25), 0, 0.7, -0.8, 0.6, 0.3, 0.6)));
  json fish = json::array();
  for (int k = 0; k < 3; ++k) {
    const std::string n = "BoatFish " + std::to_string(k + 1);
    boat["children"].push_back(Hidden(Piece(n, "Box", Colour(0.75, 0.8, 0.85), -0.4 + 0.4 * k, 0.65, 0.6, 0.2, 0.15, 0.6)));
    fish.push_back(n);
  }
  L.park.push_back(std::move(boat));
  L.park.push_back(Holder("FishTripFx", 48, -1.5, 1));
  L.nodes["fishingTrip"] = json{{"object", "FishMarket"}, {"graph", "BoatWay"}, {"wifeGraph", "WifeWay"},
                                {"boat", "FishingBoat"}, {"fisherman", "Fisherman2"}, {"wife", "WomanWife"},
                                {"listFishNode", json::array({spots[0], spots[1], spots[2]})}, {"fishList", fish},
                                {"itemSymbol", "FishTripSymbol"}, {"effect", "FishTripFx"},
                                {"keyOfWife", "bubble_wife"}, {"keyOfHusband", "bubble_husband"}};
}

// The sea creature's ring round the island, its harbour stop by the pier and the shore where its VIP
// visitors step off (beside the harbour walk, which leads them to the entrance).
void BuildSeaCreature(Layout& L) {
  Graph g;
  const double ring[][2] = {{34, -46}, {60, -46}, {64, -10}, {64, 30}, {40, 48}, {0, 50},
                            {-40, 48}, {-64, 30}, {-64, -10}, {-90, -40}, {-20, -48}};
  std::vector<int> ids;
  for (int k = 0; k < 11; ++k) ids.push_back(g.Add(k, ring[k][0], ring[k][1]));
  ids.push_back(0);
  g.Chain(ids);
  L.life.push_back(g.ToObject("ShipPath", "ShipPath", 0, 0, -1));
  json dino = Holder("WaterDino", 34, -46, -1);
  dino["components"] = json::array({json{{"type", "BoxCollider"}, {"size", json::array({4, 6, 10})}}});
  json model = Object("Model");
  model["children"] = json::array({Piece("Body", "Sphere", Colour(0.2, 0.45, 0.5), 0, 0.5, 0, 3, 2, 8),
                                   Piece("Neck", "Cylinder", Colour(0.22, 0.5, 0.55), 0, 2.2, 3.2, 1.1, 3, 1.1),
                                   Piece("Head", "Sphere", Colour(0.25, 0.55, 0.6), 0, 3.8, 3.9, 1.4, 1.2, 2.2)});
  dino["children"].push_back(std::move(model));
  L.park.push_back(std::move(dino));
  json spawn = Object("VipSpawnPoint");
  spawn["position"] = World(31, -32, kRaised);
  L.park.push_back(std::move(spawn));
  L.nodes["seaCreature"] = json{{"object", "WaterDino"}, {"harborNode", 0}, {"spawnPoint", "VipSpawnPoint"},
                                {"delayReleaseGuest", 1}, {"wanderDelay", 4}, {"speed", 8}};
}

// The guard's round by the car park's barrier, and the pearl on the south beach.
void BuildGuardAndPearl(Layout& L) {
  Graph g;
  // Round the watch tower, on the park's side of the road in.
  g.Chain({g.Add(0, kBarrierU - 1.2, -27.4), g.Add(1, kBarrierU - 4.5, -27.4), g.Add(2, kBarrierU - 4.5, -25),
           g.Add(3, kBarrierU - 1.2, -25), 0});
  L.life.push_back(g.ToObject("SecurityPath", "SecurityPath", 0, 0, kRaised));
  json pearl = Holder("Pearl", 8, -39.5, -0.4);
  pearl["children"].push_back(Piece("Shell", "Sphere", Colour(0.9, 0.85, 0.95), 0, 0.3, 0, 1.6, 0.6, 1.4));
  pearl["children"].push_back(Hidden(Piece("PearlFx", "Sphere", Colour(1, 1, 0.95), 0, 0.8, 0, 0.6, 0.6, 0.6)));
  L.park.push_back(std::move(pearl));
  L.nodes["ambient"] = json{{"security", "SecurityMan"}, {"pearl", "Pearl"}, {"pearlFx", "PearlFx"}};
}

// Two small graphs in each section for its collected figures (node 0 first), plus the special figures'
// spots: where the gorilla of section 1 and the crocodile of section 6 stand, and the turtle's own
// graph by section 9.
void BuildFigureWays(Layout& L) {
  json sections = json::array();
  for (int s = 0; s < kSections; ++s) {
    const double c = kColumns[s % 3], r = kRows[s / 3];
    const std::string name = "Section" + std::to_string(s + 1) + " Figures";
    json holder = Object(name);
    holder["children"] = json::array();
    Graph left;
    left.Chain({left.Add(0, c - 9, r - 1), left.Add(1, c - 5.5, r - 1), left.Add(2, c - 5.5, r + 4),
                left.Add(3, c - 9, r + 4), 0});
    Graph right;
    right.Chain({right.Add(0, c + 9, r - 3), right.Add(1, c + 9, r + 1), right.Add(2, c + 9, r + 4)});
    holder["children"].push_back(PlainGraph(left, "FigureWay 1", kRaised));
    holder["children"].push_back(PlainGraph(right, "FigureWay 2", kRaised));
    json spot = Object(name + " Spot");
    spot["position"] = World(c + 5, r + 4.2, kRaised);
    spot["rotation"] = Yaw(180);
    holder["children"].push_back(std::move(spot));
    L.life.push_back(std::move(holder));
    sections.push_back(json{{"section", s}, {"object", name}, {"spot", name + " Spot"}});
  }
  const double c = kColumns[2], r = kRows[2];
  Graph turtle;
  turtle.Chain({turtle.Add(0, c - 8, r + 6), turtle.Add(1, c, r + 6.2), turtle.Add(2, c + 8, r + 6)});
  L.life.push_back(PlainGraph(turtle, "TurtleWay", kRaised));
  L.nodes["figures"] = json{{"sections", sections}, {"turtleGraph", "TurtleWay"}};
}

void BuildParkLife(Layout& L) {
  BuildMainHouse(L);
  BuildMoneyPile(L);
  BuildFishingBuilding(L);
  BuildChickenStore(L);
  BuildCrocodileArea(L);
  BuildFishingTrip(L);
  BuildSeaCreature(L);
  BuildGuardAndPearl(L);
  BuildFigureWays(L);
}

json Scene(Layout& L) {
  json objects = json::array();
  objects.push_back(ShapeObject("Ocean", "Water", Colour(0.2, 0.45, 0.8), 0, 0, -1, 1000, 0, 1000));
  objects.back()["position"] = json::array({0, -1, 0});
  objects.back()["rotation"] = json::array({0, 0, 0});
  objects.push_back(ShapeObject("Beach", "Plane", Colour(0.93, 0.85, 0.6), 0, 0, -0.6, 2 * kIslandHalfU + 6, 0,
                                2 * kIslandHalfV + 6));
  objects.push_back(ShapeObject("Island", "Plane", Colour(0.45, 0.7, 0.35), 0, 0, 0, 2 * kIslandHalfU,
                                0, 2 * kIslandHalfV));
  json park = Object("Park");
  park["children"] = std::move(L.park);
  objects.push_back(std::move(park));
  // The points the camera flies to: the build menu's spot and the sea creature's bay.
  json build = Object("BuildManagerCollider");
  build["position"] = World(0, -6, 0);
  build["components"] = json::array({json{{"type", "BoxCollider"}, {"size", json::array({4, 2, 4})}}});
  objects.push_back(std::move(build));
  json bay = Object("posSwinDino");
  bay["position"] = World(20, -44, 0);
  objects.push_back(std::move(bay));
  objects.push_back(L.cars.ToObject("CarPath", "CarPath", 0, 0, kRaised));
  objects.push_back(L.guests.ToObject("GuestPath", "GuestPath", 0, 0, kRaised));
  // The second footpath graph: the same ids a step to the side, so two streams of visitors pass.
  objects.push_back(L.guests.ToObject("GuestPathSecond", "GuestPathSecond", 0.35, -0.35, kRaised));
  for (json& o : L.life) objects.push_back(std::move(o));
  return json{{"objects", std::move(objects)}};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? argv[1] : "assets/scenes";
  Layout layout;
  BuildCarRoad(layout);
  BuildGuestPaths(layout);
  BuildUpDownRideExit(layout);
  BuildParkLife(layout);
  std::filesystem::create_directories(dir);
  json scene = Scene(layout);
  layout.nodes["graphs"] = json{{"guests", {"GuestPath", "GuestPathSecond"}}, {"cars", "CarPath"}};
  std::ofstream(dir / "Backup.json") << scene.dump(1) << "\n";
  std::ofstream(dir / "BackupNodes.json") << layout.nodes.dump(2) << "\n";
  std::cout << "wrote " << (dir / "Backup.json").string() << " (" << layout.guests.nodes.size()
            << " footpath nodes, " << layout.cars.nodes.size() << " road nodes) and "
            << (dir / "BackupNodes.json").string() << "\n";
  return 0;
}
