// Assembly of the first island's attractions in the "Backup" park scene.
#include "scenes/BackupAttractions.h"

#include "constructions/AnimFlyDinoController.h"
#include "constructions/Balloon.h"
#include "constructions/Cinema.h"
#include "constructions/ConstructionIncome.h"
#include "constructions/ConstructionManager.h"
#include "constructions/ConstructionUpgrade.h"
#include "constructions/DinoWheelAnim.h"
#include "constructions/FerrisWheel.h"
#include "constructions/GameInParkUpgrade.h"
#include "constructions/GroundFerris.h"
#include "constructions/HillTrack.h"
#include "constructions/ModelLevelData.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/RiverGame.h"
#include "constructions/RollerCoaster.h"
#include "constructions/SectionObjectManager.h"
#include "constructions/SplineGameShowPeople.h"
#include "constructions/SplinePingPongPathGame.h"
#include "constructions/SubBalloon.h"
#include "constructions/SubBalloonActivateObject.h"
#include "constructions/SubCinema.h"
#include "constructions/SubFerrisWheel.h"
#include "constructions/SubWaterDino.h"
#include "constructions/TrainCar.h"
#include "constructions/UpDownGame.h"
#include "constructions/WaterDino.h"
#include "constructions/WaterDinoAnimControl.h"
#include "constructions/WheelCar.h"
#include "core/GameDataManager.h"
#include "platform/animator/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Shape.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/TweenGroup.h"
#include "scenes/CooldownCanvas.h"
#include "ui/CooldownUI.h"
#include "visitors/Seat.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cretacea {
namespace {

constexpr float kPi = 3.14159265f;

const std::string kCoasterCarTemplate = "Prefabs/RollerCoasterCar";
const std::string kRiverBoatTemplate = "Prefabs/RiverBoat";
const std::string kHillCarTemplate = "Prefabs/HillTrackCar";
const std::string kWaterDinoCarTemplate = "Prefabs/WaterDinoBoat";
const std::string kUpDownCarTemplate = "Prefabs/UpDownCar";
const std::string kBalloonModel = "Prefabs/Attractions/Balloon";
const std::string kUpDownModel = "Prefabs/Attractions/UpDownGame";
const std::string kFerrisWheelModel = "Prefabs/Attractions/FerrisWheel";
const std::string kCinemaModel = "Prefabs/Attractions/Cinema";
const std::string kGroundFerrisModel = "Prefabs/Attractions/GroundFerris";
const std::string kRiverModel = "Prefabs/Attractions/RiverGame";
const std::string kHillTrackModel = "Prefabs/Attractions/HillTrack";
const std::string kWaterDinoModel = "Prefabs/Attractions/WaterDino";

// The track lengths, each made for its ride's speed rule and data duration with and without the speed
// boost (which halves the ride time): the later rides of a train run two laps at 2 x length / time
// rounded to a whole number, the water dinosaur one lap at length / time rounded.
constexpr float kCoasterTrackLength = 37.5f;    // 25 s: 3 units/s (6 boosted) over two laps
constexpr float kRiverTrackLength = 35.f;       // 35 s: 2 units/s (4)
constexpr float kHillTrackLength = 40.f;        // 40 s: 2 units/s (4)
constexpr float kWaterDinoTrackLength = 45.f;   // 45 s: 1 unit/s (2), one lap
// The models stand on the site's slab, whose top is this far above the site's centre.
constexpr float kSiteTop = 0.25f;
constexpr int kTrackPoints = 48;

Vec4 Rgb(float r, float g, float b) { return Vec4(r, g, b, 1.f); }

// A solid piece of scenery under `parent`, placed and turned in the parent's frame.
GameObject* Part(Transform* parent, const std::string& name, ShapeKind kind, Vec4 colour, Vec3 at, Vec3 size,
                 Vec3 euler = Vec3(0.f)) {
  GameObject* go = CreateObject(name, parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalEulerAngles(euler);
  go->AddComponent<Shape>(kind, colour, size);
  return go;
}

// An animal's state machine of two states, "Idle" and `active`, each entered by the trigger of its name:
// a ride animal runs while its ride runs, a flying dinosaur flies while a scene animation says so.
AnimatorController IdleOrController(const char* active) {
  AnimatorController c;
  c.states = {"Idle", active};
  c.parameters = {{active, AnimatorParameterType::Trigger, 0.f}, {"Idle", AnimatorParameterType::Trigger, 0.f}};
  c.transitions = {{"Idle", active, {{active, AnimatorConditionMode::If, 0.f}}, std::nullopt},
                   {active, "Idle", {{"Idle", AnimatorConditionMode::If, 0.f}}, std::nullopt}};
  return c;
}

// A tween of a ride animal that repeats for as long as its ride runs.
TweenEntry Repeating(TweenEntryKind kind, Vec3 by, float seconds, LoopType loop, Ease ease, Transform* target = nullptr) {
  TweenEntry e;
  e.kind = kind;
  e.end = by;
  e.relative = true;
  e.duration = seconds;
  e.loops = -1;
  e.loopType = loop;
  e.ease = ease;
  if (kind == TweenEntryKind::LocalRotate) e.rotateMode = RotateMode::FastBeyond360;
  if (target) e.target = Ref<Transform>(target);
  return e;
}

// A little dinosaur beside or on a ride, at `scale`: it moves (its tweens) while the ride that sends
// `start` runs and stands still from `stop`, sometimes with a bubble above it. `moves` makes its tweens
// (of the animal itself unless an entry names its head).
DinoWheelAnim* MakeRideAnimal(Transform* parent, const std::string& name, Vec3 at, float scale, Vec4 skin,
                              const std::string& start, const std::string& stop,
                              const std::function<std::vector<TweenEntry>(Transform* head)>& moves) {
  GameObject* go = CreateObject(name, parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(Vec3(scale));
  Transform* t = go->transform();
  Part(t, "Body", ShapeKind::Sphere, skin, Vec3(0.f, 0.7f, 0.f), Vec3(0.9f, 0.8f, 1.4f));
  Part(t, "Tail", ShapeKind::Cylinder, skin, Vec3(0.f, 0.6f, -0.9f), Vec3(0.25f, 0.9f, 0.25f), Vec3(-60.f, 0.f, 0.f));
  for (float side : {-0.25f, 0.25f})
    Part(t, "Leg", ShapeKind::Cylinder, skin, Vec3(side, 0.2f, 0.1f), Vec3(0.22f, 0.4f, 0.22f));
  GameObject* head = Part(t, "Head", ShapeKind::Sphere, skin, Vec3(0.f, 1.35f, 0.6f), Vec3(0.55f, 0.5f, 0.7f));
  GameObject* bubble = CreateObject("BubblePos", t);
  bubble->transform()->SetLocalPosition(Vec3(0.f, 2.4f, 0.f));
  auto* tweens = go->AddComponent<TweenGroup>();
  tweens->entries = moves(head->transform());
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(IdleOrController("Run"));
  auto* animal = go->AddComponent<DinoWheelAnim>();
  animal->tweenAnimations.emplace_back(tweens);
  animal->dinoAnimator = Ref<Animator>(animator);
  animal->eventStartReceived = start;
  animal->eventStopReceived = stop;
  animal->dinoBubblePos = Ref<Transform>(bubble->transform());
  return animal;
}

// The shown levels at which an attraction's income stages begin; each adds a piece of scenery.
constexpr int kSceneryLevels[] = {10, 25, 50, 75, 100};

// The scenery an attraction gains as its ticket price rises, on the free ground left of its site (in
// the site's frame, whatever way the attraction stands): flower beds, lamps, flags in the section's
// colour, a dinosaur statue and at the top level an arch over the queue's entry. Each piece is off
// until its level.
void AddUpgradeScenery(GameObject* attraction, ConstructionType type, const Transform* site, Vec4 flag) {
  GameObject* holder = CreateObject("Scenery", attraction->transform());
  holder->transform()->SetPosition(site->position());
  holder->transform()->SetRotation(site->rotation());
  Transform* h = holder->transform();
  constexpr float kGround = -0.25f;  // the section's ground below the site's centre
  const Vec4 stone = Rgb(0.7f, 0.68f, 0.64f);
  const Vec4 gold = Rgb(0.95f, 0.78f, 0.2f);
  auto piece = [&](int level, const char* what) {
    GameObject* go = CreateObject("Level" + std::to_string(level) + " " + what, h);
    go->SetActive(false);
    return go->transform();
  };
  // The component reads its pieces at its creation step, which waits for the whole tree here.
  BuildScope build;
  auto* upgrade = holder->AddComponent<ConstructionUpgrade>();
  upgrade->_constructionType = type;
  for (int level : kSceneryLevels) {
    Transform* p = nullptr;
    switch (level) {
      case 10:
        p = piece(level, "Flowers");
        for (float z : {-2.5f, 2.5f})
          Part(p, "Bed", ShapeKind::Sphere, Rgb(0.95f, 0.45f, 0.65f), Vec3(-10.5f, kGround + 0.15f, z), Vec3(1.4f, 0.35f, 1.4f));
        break;
      case 25:
        p = piece(level, "Lamps");
        for (float z : {-3.f, 3.f}) {
          Part(p, "Post", ShapeKind::Cylinder, Rgb(0.3f, 0.3f, 0.35f), Vec3(-8.5f, kGround + 1.2f, z), Vec3(0.15f, 2.4f, 0.15f));
          Part(p, "Lamp", ShapeKind::Sphere, Rgb(1.f, 0.95f, 0.6f), Vec3(-8.5f, kGround + 2.5f, z), Vec3(0.5f));
        }
        break;
      case 50:
        p = piece(level, "Flags");
        for (float z : {-1.2f, 1.2f}) {
          Part(p, "Pole", ShapeKind::Cylinder, Rgb(0.9f, 0.9f, 0.9f), Vec3(-11.5f, kGround + 1.5f, z), Vec3(0.1f, 3.f, 0.1f));
          Part(p, "Flag", ShapeKind::Box, flag, Vec3(-11.1f, kGround + 2.7f, z), Vec3(0.8f, 0.5f, 0.05f));
        }
        break;
      case 75:
        p = piece(level, "Statue");
        Part(p, "Plinth", ShapeKind::Box, stone, Vec3(-9.5f, kGround + 0.3f, 0.f), Vec3(1.f, 0.6f, 1.f));
        Part(p, "Dino", ShapeKind::Sphere, stone, Vec3(-9.5f, kGround + 1.1f, 0.f), Vec3(0.7f, 1.f, 0.9f));
        Part(p, "Head", ShapeKind::Sphere, stone, Vec3(-9.5f, kGround + 1.8f, 0.3f), Vec3(0.45f));
        break;
      default:
        p = piece(level, "Arch");
        for (float x : {-10.2f, -7.8f})
          Part(p, "Post", ShapeKind::Box, gold, Vec3(x, kGround + 1.25f, -6.2f), Vec3(0.25f, 2.5f, 0.25f));
        Part(p, "Beam", ShapeKind::Box, gold, Vec3(-9.f, kGround + 2.6f, -6.2f), Vec3(2.8f, 0.3f, 0.3f));
        break;
    }
    upgrade->_subObjects.push_back({Ref<GameObject>(p->gameObject()), level});
  }
}

// The cars a wheel-car ride needs for the most seats its data opens, in cars of `perCar` seats.
int WheelCarCount(ConstructionType type, int perCar) {
  const int upgrades = std::max(0, GameDataManager::GetTotalSeatsOfConstruction(type) - 1);
  const int most =
      GameDataManager::GetDefaultSeatsConstruction(type) + upgrades * GameDataManager::GetAmountSeatsUpgradeConstruction(type);
  return std::max(1, (most + perCar - 1) / perCar);
}

// One wheel car: a body with its seats, closed until the seat level opens it.
WheelCar* MakeWheelCar(Transform* parent, const std::string& name, Vec3 at, Vec4 colour, Vec3 size,
                       const std::vector<Vec3>& seats) {
  GameObject* car = Part(parent, name, ShapeKind::Box, colour, at, size);
  for (size_t i = 0; i < seats.size(); ++i) {
    GameObject* seat = CreateObject("Seat" + std::to_string(i), car->transform());
    seat->transform()->SetLocalPosition(seats[i]);
    seat->AddComponent<Seat>();
  }
  car->SetActive(false);
  return car->AddComponent<WheelCar>();
}

// The rail of a closed track through `points`, drawn piece by piece under the track's object.
void DrawRails(GameObject* go, const std::vector<Vec3>& points, Vec4 railColour, float railWidth) {
  GameObject* rails = CreateObject("Rails", go->transform());
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 a = points[i];
    const Vec3 b = points[(i + 1) % points.size()];
    const Vec3 along = b - a;
    const float length = glm::length(along);
    if (length <= 0.f) continue;
    GameObject* piece = CreateObject("Rail" + std::to_string(i), rails->transform());
    piece->transform()->SetLocalPosition((a + b) * 0.5f - Vec3(0.f, 0.05f, 0.f));
    piece->transform()->SetLocalRotation(Math::LookRotation(along / length));
    piece->AddComponent<Shape>(ShapeKind::PathRibbon, railColour, Vec3(railWidth, 0.f, length + 0.1f));
  }
}

// A closed track through `points` (in the train's frame) with its rail.
Spline* MakeTrack(Transform* train, const std::vector<Vec3>& points, Vec4 railColour, float railWidth) {
  GameObject* go = CreateObject("Track", train);
  auto* track = go->AddComponent<Spline>();
  track->SetPoints(points);
  track->SetClosed(true);
  DrawRails(go, points, railColour, railWidth);
  return track;
}

// A track shape with one free measure (a size, a meander), and the track lengths the rides are made to.
using TrackShape = std::function<std::vector<Vec3>(float)>;

// The points of `shape` whose closed curve is `length` long: the track rides' speeds are whole numbers
// of units a second, so a ride lasts what its data says only on a track of the matching length. The
// measure is searched between `low` and `high`, where the length grows with it.
std::vector<Vec3> FitTrack(Spline* probe, const TrackShape& shape, float length, float low, float high) {
  probe->SetClosed(true);
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (low + high);
    probe->SetPoints(shape(mid));
    if (probe->Length() < length) {
      low = mid;
    } else {
      high = mid;
    }
  }
  std::vector<Vec3> points = shape(0.5f * (low + high));
  probe->SetPoints(points);
  if (std::abs(probe->Length() - length) > 0.01 * length)
    Log::Error("A track of {} units was asked for; its shape gives {}", length, probe->Length());
  return points;
}

// A closed track fitted to `length` (see FitTrack), with its rail; `points` receives the fitted points.
Spline* MakeFittedTrack(Transform* train, const TrackShape& shape, float length, float low, float high,
                        Vec4 railColour, float railWidth, std::vector<Vec3>* points = nullptr) {
  GameObject* go = CreateObject("Track", train);
  auto* track = go->AddComponent<Spline>();
  std::vector<Vec3> fitted = FitTrack(track, shape, length, low, high);
  DrawRails(go, fitted, railColour, railWidth);
  if (points) *points = std::move(fitted);
  return track;
}

// An oval track: half-lengths `a` (across the site) and `b` (into it); `height` gives each point's rise.
std::vector<Vec3> Oval(float a, float b, const std::function<float(float)>& height) {
  std::vector<Vec3> points;
  for (int i = 0; i < kTrackPoints; ++i) {
    const float t = 2.f * kPi * float(i) / float(kTrackPoints);
    points.push_back(Vec3(a * std::cos(t), height(t), b * std::sin(t)));
  }
  return points;
}

// An oval whose radius swings in and out `waves` times a lap by the share `meander`, at `height`.
std::vector<Vec3> Meander(float a, float b, int waves, float meander, const std::function<float(float)>& height) {
  std::vector<Vec3> points;
  for (int i = 0; i < kTrackPoints; ++i) {
    const float t = 2.f * kPi * float(i) / float(kTrackPoints);
    const float r = 1.f + meander * std::sin(float(waves) * t);
    points.push_back(Vec3(a * r * std::cos(t), height(t), b * r * std::sin(t)));
  }
  return points;
}

// The train of a track ride under `model`, on a track fitted to `length` (see FitTrack).
template <class Train>
Train* MakeTrain(Transform* model, const std::string& carTemplate, const TrackShape& shape, float length, float low,
                 float high, Vec4 railColour, float railWidth, std::vector<Vec3>* points = nullptr) {
  GameObject* go = CreateObject("Train", model);
  Spline* track = MakeFittedTrack(go->transform(), shape, length, low, high, railColour, railWidth, points);
  auto* train = go->AddComponent<Train>();
  train->_splineComputer = Ref<Spline>(track);
  train->trainCarTemplate = carTemplate;
  return train;
}

// A car of a track ride: a body on a follower of the track, with four seats in a row that show when the
// seat level opens the car.
void RegisterTrainCarTemplate(const std::string& path, Vec4 colour, Vec3 size, float seatHeight) {
  Resources::Register(path, [colour, size, seatHeight](Transform* parent) {
    GameObject* car = CreateObject("TrainCar", parent);
    car->AddComponent<SplineFollower>();
    car->AddComponent<Shape>(ShapeKind::Box, colour, size);
    GameObject* seats = CreateObject("Seats", car->transform());
    for (int i = 0; i < 4; ++i) {
      GameObject* seat = CreateObject("Seat" + std::to_string(i), seats->transform());
      seat->transform()->SetLocalPosition(Vec3(0.3f * float(i) - 0.45f, seatHeight, 0.f));
      seat->AddComponent<Seat>();
    }
    car->AddComponent<TrainCar>()->seatMesh = Ref<GameObject>(seats);
    return car;
  });
}

// The ferris wheel: a stand and a wheel turning in the plane that faces the park camera, its cars
// round the rim.
GameObject* FerrisWheelModel(Transform* parent) {
  GameObject* model = CreateObject("FerrisWheelModel", parent);
  Transform* m = model->transform();
  constexpr float kHub = 7.f;
  constexpr float kRadius = 5.f;
  const Vec4 steel = Rgb(0.85f, 0.85f, 0.9f);
  Part(m, "Base", ShapeKind::Box, Rgb(0.5f, 0.45f, 0.42f), Vec3(0.f, kSiteTop + 0.15f, 0.f), Vec3(6.f, 0.3f, 2.4f));
  for (float side : {-1.f, 1.f})
    for (float depth : {-0.8f, 0.8f})
      Part(m, "Leg", ShapeKind::Box, steel, Vec3(1.5f * side, kSiteTop + kHub / 2.f, depth), Vec3(0.35f, kHub + 0.4f, 0.35f),
           Vec3(0.f, 0.f, 22.f * side));
  GameObject* go = CreateObject("Wheel", m);
  auto* wheel = go->AddComponent<SubFerrisWheel>();
  wheel->rotateAxis = SubFerrisWheel::RotateAxis::Z;
  wheel->directionRotate = SubFerrisWheel::DirectionRotate::Clockwise;
  GameObject* pivot = CreateObject("Pivot", go->transform());
  pivot->transform()->SetLocalPosition(Vec3(0.f, kSiteTop + kHub, 0.f));
  wheel->wheelPivot = Ref<Transform>(pivot->transform());
  Part(pivot->transform(), "Hub", ShapeKind::Cylinder, steel, Vec3(0.f), Vec3(1.2f, 1.4f, 1.2f), Vec3(90.f, 0.f, 0.f));
  const int cars = WheelCarCount(ConstructionType::WHEEL, wheel->numberSeatPerCar);
  constexpr int kSpokes = 12;
  for (int i = 0; i < kSpokes; ++i) {
    const float a = 360.f * float(i) / float(kSpokes);
    const float r = a * kPi / 180.f;
    Part(pivot->transform(), "Spoke" + std::to_string(i), ShapeKind::Box, Rgb(0.95f, 0.35f, 0.45f),
         Vec3(-std::sin(r), std::cos(r), 0.f) * (kRadius / 2.f), Vec3(0.18f, kRadius, 0.18f), Vec3(0.f, 0.f, a));
  }
  constexpr int kRimPieces = 24;
  const float piece = 2.f * kPi * kRadius / float(kRimPieces);
  for (int i = 0; i < kRimPieces; ++i) {
    const float a = 360.f * float(i) / float(kRimPieces);
    const float r = a * kPi / 180.f;
    Part(pivot->transform(), "Rim" + std::to_string(i), ShapeKind::Box, steel,
         Vec3(-std::sin(r), std::cos(r), 0.f) * kRadius, Vec3(0.2f, piece + 0.05f, 0.2f), Vec3(0.f, 0.f, a + 90.f));
  }
  for (int i = 0; i < cars; ++i) {
    const float r = 2.f * kPi * float(i) / float(cars);
    const Vec3 at(kRadius * std::sin(r), -kRadius * std::cos(r), 0.f);
    wheel->wheelCars.emplace_back(MakeWheelCar(pivot->transform(), "Car" + std::to_string(i), at,
                                               Rgb(0.3f, 0.6f, 0.95f), Vec3(1.6f, 1.2f, 1.4f),
                                               {{-0.4f, 0.f, -0.3f}, {0.4f, 0.f, -0.3f}, {-0.4f, 0.f, 0.3f}, {0.4f, 0.f, 0.3f}}));
  }
  return model;
}

// The dino cinema: a screen at the back and rows of seats facing it, the front row opened first.
GameObject* CinemaModel(Transform* parent) {
  GameObject* model = CreateObject("CinemaModel", parent);
  Transform* m = model->transform();
  Part(m, "Floor", ShapeKind::Box, Rgb(0.35f, 0.22f, 0.25f), Vec3(0.f, kSiteTop + 0.05f, 0.f), Vec3(11.f, 0.1f, 5.f));
  Part(m, "ScreenWall", ShapeKind::Box, Rgb(0.25f, 0.2f, 0.22f), Vec3(0.f, kSiteTop + 2.5f, 2.3f), Vec3(11.f, 5.f, 0.4f));
  Part(m, "Screen", ShapeKind::Box, Rgb(0.95f, 0.95f, 0.9f), Vec3(0.f, kSiteTop + 2.8f, 2.05f), Vec3(9.f, 3.6f, 0.1f));
  GameObject* go = CreateObject("Seats", m);
  auto* cinema = go->AddComponent<SubCinema>();
  const int rows = WheelCarCount(ConstructionType::CINEMA, cinema->numberSeatPerCar);
  for (int i = 0; i < rows; ++i) {
    const Vec3 at(0.f, kSiteTop + 0.3f + 0.15f * float(i), 1.1f - 0.9f * float(i));
    cinema->wheelCars.emplace_back(MakeWheelCar(go->transform(), "Row" + std::to_string(i), at, Rgb(0.75f, 0.15f, 0.2f),
                                                Vec3(5.4f, 0.4f, 0.6f),
                                                {{-1.8f, 0.2f, 0.f}, {-0.6f, 0.2f, 0.f}, {0.6f, 0.2f, 0.f}, {1.8f, 0.2f, 0.f}}));
  }
  return model;
}

// The ground wheel: a round platform turning about its pole, its cars round the edge.
GameObject* GroundFerrisModel(Transform* parent) {
  GameObject* model = CreateObject("GroundFerrisModel", parent);
  Transform* m = model->transform();
  constexpr float kRadius = 3.1f;
  Part(m, "Base", ShapeKind::Cylinder, Rgb(0.5f, 0.45f, 0.42f), Vec3(0.f, kSiteTop + 0.1f, 0.f), Vec3(8.f, 0.2f, 8.f));
  GameObject* go = CreateObject("Wheel", m);
  auto* wheel = go->AddComponent<SubFerrisWheel>();
  wheel->rotateAxis = SubFerrisWheel::RotateAxis::Y;
  wheel->directionRotate = SubFerrisWheel::DirectionRotate::CounterClockwise;
  GameObject* pivot = CreateObject("Pivot", go->transform());
  pivot->transform()->SetLocalPosition(Vec3(0.f, kSiteTop + 0.2f, 0.f));
  wheel->wheelPivot = Ref<Transform>(pivot->transform());
  Transform* p = pivot->transform();
  Part(p, "Platform", ShapeKind::Cylinder, Rgb(0.95f, 0.75f, 0.3f), Vec3(0.f, 0.1f, 0.f), Vec3(7.6f, 0.2f, 7.6f));
  Part(p, "Pole", ShapeKind::Cylinder, Rgb(0.9f, 0.9f, 0.95f), Vec3(0.f, 2.f, 0.f), Vec3(0.5f, 4.f, 0.5f));
  Part(p, "Canopy", ShapeKind::Cylinder, Rgb(0.9f, 0.3f, 0.35f), Vec3(0.f, 4.1f, 0.f), Vec3(3.f, 0.4f, 3.f));
  // Two little dinosaurs ride on the canopy and hop while the wheel turns.
  std::string start = "GroundFerrisStart";
  std::string stop = "GroundFerrisStop";
  if (GroundFerris* ride = parent ? parent->gameObject()->GetComponentInParent<GroundFerris>() : nullptr) {
    start = ride->GroundFerrisStart;
    stop = ride->GroundFerrisStop;
  }
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.f : 1.f;
    MakeRideAnimal(p, "RideDino" + std::to_string(i), Vec3(0.7f * side, 4.3f, 0.f), 0.6f,
                   i == 0 ? Rgb(0.45f, 0.7f, 0.35f) : Rgb(0.95f, 0.55f, 0.25f), start, stop,
                   [i](Transform* head) {
                     return std::vector<TweenEntry>{
                         Repeating(TweenEntryKind::LocalMove, Vec3(0.f, 0.35f, 0.f), i == 0 ? 0.35f : 0.45f,
                                   LoopType::Yoyo, Ease::OutQuad),
                         Repeating(TweenEntryKind::LocalMove, Vec3(0.f, 0.f, 0.15f), 0.3f, LoopType::Yoyo,
                                   Ease::InOutSine, head)};
                   })
        ->transform()
        ->SetLocalEulerAngles(Vec3(0.f, 90.f * side, 0.f));
  }
  const int cars = WheelCarCount(ConstructionType::GROUND_FERRIS, wheel->numberSeatPerCar);
  for (int i = 0; i < cars; ++i) {
    const float r = 2.f * kPi * float(i) / float(cars);
    const Vec3 at(kRadius * std::cos(r), 0.6f, kRadius * std::sin(r));
    wheel->wheelCars.emplace_back(MakeWheelCar(p, "Car" + std::to_string(i), at, Rgb(0.35f, 0.75f, 0.45f),
                                               Vec3(1.6f, 0.8f, 1.6f),
                                               {{-0.4f, 0.4f, -0.4f}, {0.4f, 0.4f, -0.4f}, {-0.4f, 0.4f, 0.4f}, {0.4f, 0.4f, 0.4f}}));
  }
  return model;
}

// The river ride: boats on an oval channel round an island.
GameObject* RiverModel(Transform* parent) {
  GameObject* model = CreateObject("RiverGameModel", parent);
  Transform* m = model->transform();
  Part(m, "River", ShapeKind::Water, Rgb(0.25f, 0.55f, 0.85f), Vec3(0.f, kSiteTop + 0.05f, 0.f), Vec3(17.f, 0.f, 7.4f));
  Part(m, "Island", ShapeKind::Box, Rgb(0.4f, 0.65f, 0.3f), Vec3(0.f, kSiteTop + 0.15f, 0.f), Vec3(9.f, 0.3f, 2.f));
  Part(m, "Rock", ShapeKind::Sphere, Rgb(0.55f, 0.5f, 0.45f), Vec3(-2.f, kSiteTop + 0.6f, 0.f), Vec3(2.f, 1.2f, 1.4f));
  // The channel winds round the island.
  auto channel = [](float meander) { return Meander(6.5f, 2.6f, 6, meander, [](float) { return kSiteTop + 0.15f; }); };
  MakeTrain<SplineGameShowPeople>(m, kRiverBoatTemplate, channel, kRiverTrackLength, 0.f, 0.4f, Rgb(0.2f, 0.45f, 0.75f),
                                  1.4f);
  return model;
}

// The hill track: cars over two hills of an oval track on posts, round a green mound.
GameObject* HillTrackModel(Transform* parent) {
  GameObject* model = CreateObject("HillTrackModel", parent);
  Transform* m = model->transform();
  Part(m, "Mound", ShapeKind::Sphere, Rgb(0.35f, 0.6f, 0.3f), Vec3(0.f, kSiteTop, 0.f), Vec3(8.f, 2.4f, 2.6f));
  auto height = [](float t) { return kSiteTop + 0.6f + 1.1f * (1.f - std::cos(2.f * t)); };
  auto oval = [height](float size) { return Oval(7.f * size, 3.f * size, height); };
  std::vector<Vec3> points;
  MakeTrain<SplineGameShowPeople>(m, kHillCarTemplate, oval, kHillTrackLength, 0.8f, 1.5f, Rgb(0.55f, 0.35f, 0.2f),
                                  0.9f, &points);
  for (size_t i = 0; i < points.size(); i += 4) {
    const Vec3 top = points[i];
    Part(m, "Post" + std::to_string(i), ShapeKind::Cylinder, Rgb(0.45f, 0.35f, 0.25f),
         Vec3(top.x, (top.y + kSiteTop) / 2.f, top.z), Vec3(0.2f, top.y - kSiteTop, 0.2f));
  }
  return model;
}

// The water-dinosaur ride: boats pulled round a pool past the swimming dinosaur, whose swim follows the
// ride's speed.
GameObject* WaterDinoModel(Transform* parent) {
  GameObject* model = CreateObject("WaterDinoModel", parent);
  Transform* m = model->transform();
  Part(m, "Pool", ShapeKind::Water, Rgb(0.2f, 0.6f, 0.75f), Vec3(0.f, kSiteTop + 0.05f, 0.f), Vec3(17.f, 0.f, 7.6f));
  // The boats weave in and out round the pool.
  auto weave = [](float meander) { return Meander(6.4f, 2.5f, 7, meander, [](float) { return kSiteTop + 0.15f; }); };
  MakeTrain<SubWaterDino>(m, kWaterDinoCarTemplate, weave, kWaterDinoTrackLength, 0.f, 0.5f, Rgb(0.15f, 0.5f, 0.65f),
                          1.3f);
  GameObject* dino = CreateObject("WaterDinosaur", m);
  dino->transform()->SetLocalPosition(Vec3(0.f, kSiteTop, 0.f));
  const Vec4 skin = Rgb(0.3f, 0.55f, 0.5f);
  Part(dino->transform(), "Body", ShapeKind::Sphere, skin, Vec3(0.f, 0.4f, 0.f), Vec3(3.4f, 1.2f, 1.4f));
  Part(dino->transform(), "Neck", ShapeKind::Cylinder, skin, Vec3(1.7f, 1.4f, 0.f), Vec3(0.5f, 2.2f, 0.5f),
       Vec3(0.f, 0.f, -25.f));
  Part(dino->transform(), "Head", ShapeKind::Sphere, skin, Vec3(2.3f, 2.5f, 0.f), Vec3(1.1f, 0.7f, 0.7f));
  auto* animator = dino->AddComponent<Animator>();
  AnimatorController swim;
  swim.states = {"Swim"};
  swim.parameters = {{"Multiplier", AnimatorParameterType::Float, 1.f}};
  animator->SetController(std::move(swim));
  dino->AddComponent<WaterDinoAnimControl>()->_animator = Ref<Animator>(animator);
  return model;
}


// The balloon flight: a launch pad at the front right of the site and a flight path that climbs from it
// round the site and comes back down; each balloon (a basket of four seats under its envelope) rests on
// the pad, carried by a flying dinosaur that shows once its balloon opens.
GameObject* BalloonModel(Transform* parent) {
  GameObject* model = CreateObject("BalloonModel", parent);
  Transform* m = model->transform();
  const Vec3 pad(4.6f, kSiteTop + 0.3f, 0.f);
  Part(m, "Pad", ShapeKind::Cylinder, Rgb(0.55f, 0.5f, 0.45f), Vec3(pad.x, kSiteTop + 0.1f, pad.z), Vec3(2.6f, 0.2f, 2.6f));
  Part(m, "Mast", ShapeKind::Cylinder, Rgb(0.9f, 0.9f, 0.95f), Vec3(-4.5f, kSiteTop + 2.f, 0.f), Vec3(0.3f, 4.f, 0.3f));
  GameObject* go = CreateObject("Flight", m);
  GameObject* pathGo = CreateObject("FlightPath", go->transform());
  auto* path = pathGo->AddComponent<Spline>();
  std::vector<Vec3> points;
  for (int i = 0; i < kTrackPoints; ++i) {
    const float t = 2.f * kPi * float(i) / float(kTrackPoints);
    // Up from the pad, over the far side at the top of the climb and down again.
    points.push_back(Vec3(pad.x * std::cos(t), pad.y + 4.f * (1.f - std::cos(t)), 2.2f * std::sin(t)));
  }
  path->SetPoints(points);
  path->SetClosed(true);
  // The components read their balloons, followers and dinosaurs at their creation step, which waits for
  // the whole tree here.
  BuildScope build;
  auto* flight = go->AddComponent<SubBalloon>();
  flight->_splineComputer = Ref<Spline>(path);
  const int balloons = WheelCarCount(ConstructionType::BALLOON, flight->numberSeatPerCar);
  const Vec4 colours[] = {Rgb(0.95f, 0.35f, 0.35f), Rgb(0.3f, 0.6f, 0.95f), Rgb(0.95f, 0.8f, 0.25f),
                          Rgb(0.5f, 0.8f, 0.4f), Rgb(0.75f, 0.45f, 0.9f)};
  for (int i = 0; i < balloons; ++i) {
    const std::string n = std::to_string(i);
    GameObject* balloon = CreateObject("Balloon" + n, go->transform());
    balloon->transform()->SetLocalPosition(pad);
    Part(balloon->transform(), "Basket", ShapeKind::Box, Rgb(0.55f, 0.38f, 0.22f), Vec3(0.f, 0.3f, 0.f), Vec3(1.4f, 0.6f, 1.4f));
    Part(balloon->transform(), "Envelope", ShapeKind::Sphere, colours[i % 5], Vec3(0.f, 3.4f, 0.f), Vec3(2.6f, 3.f, 2.6f));
    for (int k = 0; k < 4; ++k) {
      GameObject* seat = CreateObject("Seat" + std::to_string(k), balloon->transform());
      seat->transform()->SetLocalPosition(Vec3(k % 2 ? 0.35f : -0.35f, 0.1f, k / 2 ? 0.35f : -0.35f));
      seat->AddComponent<Seat>();
    }
    auto* follower = balloon->AddComponent<SplineFollower>();
    follower->applyRotation = false;  // a balloon hangs upright
    flight->_splineFollowers.emplace_back(follower);
    flight->wheelCars.emplace_back(balloon->AddComponent<WheelCar>());

    // The flying dinosaur above the envelope, holding the balloon up.
    GameObject* dino = CreateObject("FlyingDino" + n, go->transform());
    dino->transform()->SetLocalPosition(pad + Vec3(0.f, 5.4f, 0.f));
    const Vec4 skin = Rgb(0.6f, 0.45f, 0.35f);
    Part(dino->transform(), "Body", ShapeKind::Sphere, skin, Vec3(0.f), Vec3(0.6f, 0.5f, 1.2f));
    for (float side : {-1.f, 1.f})
      Part(dino->transform(), "Wing", ShapeKind::Box, skin, Vec3(0.9f * side, 0.1f, 0.f), Vec3(1.4f, 0.08f, 0.7f),
           Vec3(0.f, 0.f, 15.f * side));
    dino->AddComponent<Animator>()->SetController(IdleOrController("Fly"));
    dino->AddComponent<AnimFlyDinoController>();
    dino->SetActive(false);
    flight->dinos.emplace_back(dino);
    balloon->AddComponent<SubBalloonActivateObject>()->referenceObject = Ref<GameObject>(dino);
    balloon->SetActive(false);
  }
  return model;
}

// The up-and-down ride: single cars over a track of four climbs and dips round the site, starting and
// stopping at its front right, by the walk to the section's exit.
GameObject* UpDownModel(Transform* parent) {
  GameObject* model = CreateObject("UpDownGameModel", parent);
  Transform* m = model->transform();
  auto height = [](float t) { return kSiteTop + 0.4f + 0.9f * (1.f - std::cos(4.f * t)); };
  const std::vector<Vec3> points = Oval(5.6f, 2.f, height);
  for (size_t i = 2; i < points.size(); i += 6) {
    const Vec3 top = points[i];
    Part(m, "Post" + std::to_string(i), ShapeKind::Cylinder, Rgb(0.4f, 0.4f, 0.45f),
         Vec3(top.x, (top.y + kSiteTop) / 2.f, top.z), Vec3(0.2f, top.y - kSiteTop, 0.2f));
  }
  Part(m, "Station", ShapeKind::Box, Rgb(0.85f, 0.55f, 0.3f), Vec3(5.6f, kSiteTop + 0.1f, 0.f), Vec3(2.2f, 0.2f, 2.4f));
  GameObject* go = CreateObject("Cars", m);
  Spline* track = MakeTrack(go->transform(), points, Rgb(0.35f, 0.35f, 0.4f), 0.8f);
  auto* cars = go->AddComponent<SplinePingPongPathGame>();
  cars->_splineComputer = Ref<Spline>(track);
  cars->trainCarTemplate = kUpDownCarTemplate;
  return model;
}

// The trees of a section's wild land on its site, in the site's frame.
std::vector<Ref<Transform>> WildLand(GameObject* site, const std::string& sectionName) {
  std::vector<Ref<Transform>> trees;
  const Vec3 spots[] = {{-3.5f, 0.f, 0.5f}, {1.f, 0.f, -0.8f}, {4.f, 0.f, 1.f}};
  int k = 0;
  for (const Vec3& at : spots) {
    GameObject* tree = CreateObject(sectionName + " Tree" + std::to_string(++k));
    tree->transform()->SetPosition(site->transform()->TransformPoint(at + Vec3(0.f, kSiteTop, 0.f)));
    Part(tree->transform(), "Trunk", ShapeKind::Cylinder, Rgb(0.45f, 0.3f, 0.2f), Vec3(0.f, 0.8f, 0.f),
         Vec3(0.4f, 1.6f, 0.4f));
    Part(tree->transform(), "Crown", ShapeKind::Sphere, Rgb(0.2f, 0.5f, 0.25f), Vec3(0.f, 2.2f, 0.f), Vec3(2.f));
    trees.emplace_back(tree->transform());
  }
  return trees;
}

// The attraction object of a kind at its section's site, built from the model table when bought, with
// its ride timer `timerHeight` above the site.
template <class Kind>
Kind* PlaceAttraction(PlayableContructionManager* manager, const char* name, SectionEnum section,
                      const std::string& model, Vec4 colour, float timerHeight) {
  GameObject* go = CreateObject(name);
  GameObject* site = World::Current().Find(SiteObjectName(section));
  if (site) {
    go->transform()->SetPosition(site->transform()->position());
    go->transform()->SetRotation(site->transform()->rotation());
  } else {
    Log::Error("The park layout has no site \"{}\" for the {}", SiteObjectName(section), name);
  }
  auto* kind = go->AddComponent<Kind>();
  kind->sectionEnum = section;
  if (!model.empty()) {
    auto table = std::make_shared<ModelLevelDataScriptableObject>();
    table->_modelLevelDatas.push_back({0, model});
    kind->modelLevelDataScriptableObject = std::move(table);
  }
  kind->_cooldownUi = Ref<CooldownUI>(BuildCooldownCanvas(go->transform(), "Cooldown", Vec3(0.f, timerHeight, 0.f)));
  go->AddComponent<GameInParkUpgrade>();
  if (site) AddUpgradeScenery(go, kind->constructionType, site->transform(), colour);
  manager->playableConstructionInfos.push_back({name, Ref<AbstractPlayableConstruction>(kind)});
  const ConstructionType type = kind->constructionType;
  GameObject* incomeGo = CreateObject("Income" + ToString(type));
  incomeGo->AddComponent<ConstructionIncome>()->constructionType = type;
  return kind;
}

// The roller coaster, the attraction every park opens with: a closed loop of track beside its site
// with its train, there from the start (the park owns it from the first day).
RollerCoaster* BuildRollerCoaster(PlayableContructionManager* manager, SectionEnum section) {
  auto* coaster = PlaceAttraction<RollerCoaster>(manager, "RollerCoaster", section, "", Rgb(0.6f, 0.3f, 0.6f), 7.f);
  // The loop stands square to the world, as it always has; its scenery keeps to the site.
  const Quat siteRotation = coaster->transform()->rotation();
  coaster->transform()->SetRotation(Quat(1.f, 0.f, 0.f, 0.f));
  if (Transform* scenery = coaster->transform()->Find("Scenery")) scenery->SetRotation(siteRotation);
  GameObject* train = CreateObject("Train", coaster->transform());
  train->transform()->SetLocalPosition(Vec3(0.f, 0.5f, 0.f));
  auto loop = [](float radius) {
    std::vector<Vec3> points;
    for (int i = 0; i < kTrackPoints; ++i) {
      const float a = 2.f * kPi * float(i) / float(kTrackPoints);
      points.push_back(Vec3(radius * std::cos(a), 1.5f + std::sin(3.f * a), radius * std::sin(a)));
    }
    return points;
  };
  Spline* track = MakeFittedTrack(train->transform(), loop, kCoasterTrackLength, 4.f, 8.f, Rgb(0.6f, 0.3f, 0.6f), 0.8f);
  auto* cars = train->AddComponent<SplineGameShowPeople>();
  cars->_splineComputer = Ref<Spline>(track);
  cars->trainCarTemplate = kCoasterCarTemplate;
  // A dinosaur in the middle of the loop turns to follow the train and nods while the coaster runs.
  MakeRideAnimal(coaster->transform(), "RideDino", Vec3(0.f, kSiteTop, 0.f), 1.6f, Rgb(0.4f, 0.65f, 0.4f),
                 coaster->_rollerCoasterStart, coaster->_rollerCoasterStop, [](Transform* head) {
                   return std::vector<TweenEntry>{
                       Repeating(TweenEntryKind::LocalRotate, Vec3(0.f, 360.f, 0.f), 12.f, LoopType::Restart,
                                 Ease::Linear),
                       Repeating(TweenEntryKind::LocalMove, Vec3(0.f, 0.12f, 0.f), 0.4f, LoopType::Yoyo,
                                 Ease::InOutSine, head)};
                 });
  return coaster;
}

}  // namespace

std::string SiteObjectName(SectionEnum section) { return ToString(section) + " Site"; }

void RegisterAttractionTemplates() {
  RegisterTrainCarTemplate(kCoasterCarTemplate, Rgb(0.95f, 0.85f, 0.2f), Vec3(1.4f, 0.6f, 2.f), 0.5f);
  RegisterTrainCarTemplate(kRiverBoatTemplate, Rgb(0.6f, 0.4f, 0.25f), Vec3(1.3f, 0.5f, 1.4f), 0.3f);
  RegisterTrainCarTemplate(kHillCarTemplate, Rgb(0.9f, 0.45f, 0.2f), Vec3(1.3f, 0.6f, 1.5f), 0.45f);
  RegisterTrainCarTemplate(kWaterDinoCarTemplate, Rgb(0.95f, 0.95f, 0.85f), Vec3(1.3f, 0.5f, 1.2f), 0.3f);
  RegisterTrainCarTemplate(kUpDownCarTemplate, Rgb(0.3f, 0.75f, 0.8f), Vec3(1.3f, 0.6f, 1.5f), 0.45f);
  Resources::Register(kFerrisWheelModel, FerrisWheelModel);
  Resources::Register(kCinemaModel, CinemaModel);
  Resources::Register(kGroundFerrisModel, GroundFerrisModel);
  Resources::Register(kRiverModel, RiverModel);
  Resources::Register(kHillTrackModel, HillTrackModel);
  Resources::Register(kWaterDinoModel, WaterDinoModel);
  Resources::Register(kBalloonModel, BalloonModel);
  Resources::Register(kUpDownModel, UpDownModel);
}

void BuildAttractions(PlayableContructionManager* manager) {
  if (!manager) return;
  GameObject* wheel = nullptr;
  GameObject* coaster = nullptr;
  for (const AttractionSite& at : kAttractionSites) {
    switch (at.type) {
      case ConstructionType::ROLLER_COASTER:
        coaster = BuildRollerCoaster(manager, at.section)->gameObject();
        break;
      case ConstructionType::WHEEL:
        wheel = PlaceAttraction<FerrisWheel>(manager, "FerrisWheel", at.section, kFerrisWheelModel, Rgb(0.95f, 0.35f, 0.45f), 14.f)->gameObject();
        break;
      case ConstructionType::BALLOON:
        PlaceAttraction<Balloon>(manager, "Balloon", at.section, kBalloonModel, Rgb(0.95f, 0.35f, 0.35f), 12.f);
        break;
      case ConstructionType::UpDownGame:
        PlaceAttraction<UpDownGame>(manager, "UpDownGame", at.section, kUpDownModel, Rgb(0.3f, 0.75f, 0.8f), 6.f);
        break;
      case ConstructionType::CINEMA:
        PlaceAttraction<Cinema>(manager, "Cinema", at.section, kCinemaModel, Rgb(0.75f, 0.15f, 0.2f), 7.f);
        break;
      case ConstructionType::GROUND_FERRIS:
        PlaceAttraction<GroundFerris>(manager, "GroundFerris", at.section, kGroundFerrisModel, Rgb(0.35f, 0.75f, 0.45f), 7.f);
        break;
      case ConstructionType::RIVER_GAME:
        PlaceAttraction<RiverGame>(manager, "RiverGame", at.section, kRiverModel, Rgb(0.25f, 0.55f, 0.85f), 5.f);
        break;
      case ConstructionType::HILL_TRACK:
        PlaceAttraction<HillTrack>(manager, "HillTrack", at.section, kHillTrackModel, Rgb(0.9f, 0.45f, 0.2f), 6.f);
        break;
      case ConstructionType::WATER_DINO:
        PlaceAttraction<WaterDino>(manager, "WaterDino", at.section, kWaterDinoModel, Rgb(0.15f, 0.5f, 0.65f), 6.f);
        break;
      default:
        break;
    }
  }

  // Each section's wild land, which gives way to the attraction when it is built.
  for (const AttractionSite& at : kAttractionSites) {
    GameObject* site = World::Current().Find(SiteObjectName(at.section));
    if (!site) continue;
    auto* land = CreateObject(ToString(at.section) + " Land")->AddComponent<SectionObjectManager>();
    land->_sectionEnum = at.section;
    land->wildObjects = WildLand(site, ToString(at.section));
  }

  // The build objects the wheel's and the roller coaster's build buttons show.
  GameObject* holder = World::Current().Find("ConstructionManager");
  if (!holder) holder = CreateObject("ConstructionManager");
  auto* builds = holder->AddComponent<ConstructionManager>();
  builds->gameFerrisWheel = Ref<GameObject>(wheel);
  builds->gameRollerCoaster = Ref<GameObject>(coaster);
}

}  // namespace cretacea
