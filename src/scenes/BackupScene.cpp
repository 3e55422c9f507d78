// Assembly of the "Backup" park scene.
#include "scenes/BackupScene.h"

#include "constructions/CarParkController.h"
#include "constructions/ConstructionHooks.h"
#include "constructions/ConstructionIncome.h"
#include "constructions/PlaySection.h"
#include "constructions/RollerCoaster.h"
#include "constructions/SectionEnum.h"
#include "constructions/SplineGameShowPeople.h"
#include "constructions/TrainCar.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/TicketEntrance.h"
#include "core/AntiScreenSleep.h"
#include "core/AudioManager.h"
#include "core/CameraHandler.h"
#include "core/EconomyManager.h"
#include "core/EffectManager.h"
#include "core/GameDataManager.h"
#include "core/LanguageSetting.h"
#include "core/LevelUpFx.h"
#include "core/Master.h"
#include "core/ReturnPoolAfterSecond.h"
#include "core/ScaleEffectGroup.h"
#include "core/SnowFx.h"
#include "core/SpriteManager.h"
#include "core/SwitchMaterialRuntime.h"
#include "core/TargetFps.h"
#include "core/TextureManager.h"
#include "scenes/BackupAttractions.h"
#include "scenes/BackupCarPark.h"
#include "scenes/BackupCarParkPopup.h"
#include "scenes/BackupEntrancePopup.h"
#include "scenes/BackupGameInParkPopup.h"
#include "scenes/BackupHud.h"
#include "scenes/BackupParkManagerPopup.h"
#include "scenes/BackupParkLife.h"
#include "scenes/BackupRestroomPopup.h"
#include "scenes/BackupSideStops.h"
#include "scenes/ParkSceneComponents.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/camera/Camera.h"
#include "platform/constraint/PositionConstraint.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFile.h"
#include "platform/data/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/render/WaterSurface.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Label.h"
#include "ui/EventShowConstructionInfoPopup.h"
#include "ui/MoneyEffect.h"
#include "ui/UiSprites.h"
#include "visitors/BatmanCarShed.h"
#include "visitors/Car.h"
#include "visitors/CarBackWardController.h"
#include "visitors/CarSeatingController.h"
#include "visitors/CarShakeAnimation.h"
#include "visitors/CarShed.h"
#include "visitors/CarSpawner.h"
#include "visitors/CarSpeedController.h"
#include "visitors/CarWheelAnimation.h"
#include "visitors/Guest.h"
#include "visitors/PositionConstrain.h"
#include "visitors/GuestManager.h"
#include "visitors/GuestSpeedController.h"
#include "visitors/InitGuestAndCar.h"
#include "visitors/Seat.h"
#include "visitors/paths/Graphway.h"
#include "visitors/paths/GraphwayConnection.h"
#include "visitors/paths/GraphwayNode.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

namespace cretacea {
namespace {

const std::string kGuestTemplate = "Prefabs/Guest";
const std::string kCarTemplate = "Prefabs/Car";
constexpr int kGuestPoolSize = 30;
constexpr int kGuestPoolGrowth = 10;
constexpr int kCarPoolSize = 10;
constexpr int kCarPoolGrowth = 5;

// A pooled effect: a particle burst that plays when shown; most go back to their pool by themselves.
void RegisterEffect(const std::string& name, bool returnsItself) {
  Resources::Register("Prefabs/Fx/" + name, [name, returnsItself](Transform* parent) {
    GameObject* go = CreateObject(name, parent);
    auto* particle = go->AddComponent<ParticleSystem>();
    particle->playOnAwake = true;
    if (returnsItself) go->AddComponent<ReturnPoolAfterSecond>();
    return go;
  });
}

// The park's data assets. A missing or bad asset raises a DataError naming the file (and the field);
// the game stops on it rather than open a park without its data.
GameDataAssets ParkAssets() { return GameDataAssets::Load(AssetsDir() / "data"); }

void BuildDataStore() {
  // Made first and ordered first: its creation step clears the bus before anyone listens.
  auto* store = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
  // The park has no tutorial yet: it counts as done, so a store is kept from one start to the next.
  store->isDisableTutorial = true;
  static_cast<GameDataAssets&>(*store) = ParkAssets();
  CreateObject("EconomyManager")->AddComponent<EconomyManager>();
  CreateObject("SpriteManager")->AddComponent<SpriteManager>();
  CreateObject("LanguageSetting")->AddComponent<LanguageSetting>();
  CreateObject("Master")->AddComponent<Master>();
  GameObject* device = CreateObject("DeviceSetup");
  device->AddComponent<TargetFps>();
  device->AddComponent<AntiScreenSleep>();
}

// The park's object tree (ground, water, paths, the graphs, the sections and the points the park
// components are given) from assets/scenes/Backup.json. A missing or bad file raises a DataError naming
// the file and the field; the game stops on it, as for the data assets.
void BuildParkLayout() {
  const std::filesystem::path file = AssetsDir() / "scenes" / "Backup.json";
  SceneFile::BuildAll(SceneFile::Load(file), nullptr, file.string());
  // A connection of a graph joins two nodes of that graph; one that names a node the graph lacks is a
  // broken layout, named with its file rather than left to drop the path at run time.
  for (Graphway* graph : World::Current().FindObjectsOfType<Graphway>(true)) {
    Transform* nodes = graph->transform()->Find("Nodes");
    Transform* connections = graph->transform()->Find("Connections");
    if (!nodes || !connections) continue;  // the graph names what it lacks when it is made
    std::set<int> ids;
    for (Transform* child : nodes->children())
      if (auto* node = child->gameObject()->GetComponent<GraphwayNode>()) ids.insert(node->nodeID);
    for (Transform* child : connections->children()) {
      auto* c = child->gameObject()->GetComponent<GraphwayConnection>();
      if (!c) continue;
      for (int id : {c->nodeIDA, c->nodeIDB})
        if (!ids.count(id))
          throw DataError(file.string(), graph->gameObject()->name() + "/Connections/" + child->gameObject()->name(),
                          fmt::format("names node {} that the graph \"{}\" lacks", id, graph->gameObject()->name()));
    }
  }
}

// The node ids of every graph of the park layout, which the node-id file must name.
std::set<int> LayoutNodeIds() {
  std::set<int> ids;
  for (GraphwayNode* node : World::Current().FindObjectsOfType<GraphwayNode>(true)) ids.insert(node->nodeID);
  return ids;
}

// An object of the park layout, or a new one when the layout lacks it.
GameObject* LayoutObject(const char* name) {
  if (GameObject* go = World::Current().Find(name)) return go;
  return CreateObject(name);
}

void BuildCamera() {
  GameObject* go = CreateObject("Main Camera");
  go->SetTag(Camera::kMainCameraTag);
  go->transform()->SetPosition(CameraHandler::kStartPosition);
  // Looks down at the island along the flights' offset.
  go->transform()->SetEulerAngles(Vec3(52.9f, 67.6f, 0.f));
  auto* camera = go->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 25.f;
  camera->farClipPlane = 2000.f;
  // The intro flight after an island purchase: from high above down to the park.
  auto* intro = go->AddComponent<TweenGroup>();
  TweenEntry drop;
  drop.kind = TweenEntryKind::Move;
  drop.end = CameraHandler::kStartPosition;
  drop.duration = 3.f;
  drop.ease = Ease::OutCubic;
  intro->entries.push_back(drop);
  go->transform()->SetPosition(CameraHandler::kStartPosition + Vec3(0.f, 60.f, 0.f));
  auto* handler = go->AddComponent<CameraHandler>();
  handler->zoomOutMin = 12.f;
  handler->zoomOutMax = 35.f;
  handler->cameraMinX = -150.f;
  handler->cameraMaxX = 40.f;
  handler->cameraMinY = 90.f;
  handler->cameraMaxY = 90.f;
  handler->cameraMinZ = -120.f;
  handler->cameraMaxZ = 60.f;
}

void BuildEffects() {
  GameObject* pools = CreateObject("PoolManager");
  auto* pool = pools->AddComponent<ObjectPool>();
  for (const char* name : {"MoneyFX", "TakePic", "TakeGuestFx", "CollectMoneyFx"})
    pool->AddPool(PoolInfo{name, {std::string("Prefabs/Fx/") + name}, 2, 2});
  CreateObject("EffectManager")->AddComponent<EffectManager>();
  CreateObject("AudioManager")->AddComponent<AudioManager>();

  GameObject* levelUp = CreateObject("LevelUpFx");
  GameObject* burst = CreateObject("LvupParticle", levelUp->transform());
  burst->SetActive(false);
  levelUp->AddComponent<LevelUpFx>()->LvupParticle = Ref<ParticleSystem>(burst->AddComponent<ParticleSystem>());
}

void BuildIslandLook() {
  // The ground wears the texture of the island reached.
  auto ground = std::make_shared<Material>();
  ground->name = "Ground";
  ground->mainTexture = "ground_island_1";
  GameObject* island = LayoutObject("Island");
  if (!island->GetComponent<Shape>())
    island->AddComponent<Shape>(ShapeKind::Plane, Vec4(0.45f, 0.7f, 0.35f, 1.f), Vec3(200.f, 1.f, 200.f));
  island->AddComponent<Renderer>()->SetSharedMaterial(ground);
  auto* textures = CreateObject("TextureManager")->AddComponent<TextureManager>();
  TextureDataScriptableObject set;
  set.Material = ground;
  for (int i = 1; i <= 6; ++i) set.TextureElements.push_back({i, "ground_island_" + std::to_string(i)});
  textures->_textureDataScriptableObjects.push_back(std::move(set));

  GameObject* snowRoot = CreateObject("SnowFx");
  GameObject* snow = CreateObject("Snow", snowRoot->transform());
  snow->AddComponent<ParticleSystem>()->playOnAwake = true;
  snowRoot->AddComponent<SnowFx>()->snowFx = Ref<GameObject>(snow);

  GameObject* setter = CreateObject("OceanSetter");
  setter->SetTag("OceanSetter");
  setter->AddComponent<WaterSurface>();
  GameObject* ocean = LayoutObject("Ocean");
  if (!ocean->GetComponent<Shape>()) {
    ocean->transform()->SetPosition(Vec3(0.f, -1.f, 0.f));
    ocean->AddComponent<Shape>(ShapeKind::Water, Vec4(0.2f, 0.45f, 0.8f, 1.f), Vec3(1000.f, 1.f, 1000.f));
  }
  ocean->AddComponent<Renderer>();
  ocean->AddComponent<SwitchMaterialRuntime>()->_waterSetter = WaterSetter::Ocean;
}

// The banner sits in the popups' panel of the HUD.
void BuildIslandBanner() {
  GameObject* manager = LayoutObject("ConstructionManager");
  GameObject* banner = CreateObject("new island ui", manager->transform());
  banner->SetActive(false);
  GameObject* name = CreateObject("name island", banner->transform());
  name->AddComponent<Label>();
  name->AddComponent<LocalizedText>();
  CreateObject("revenueTxt", banner->transform())->AddComponent<Label>();
}

// The visitor: a walker with its speed kept at the economy's walking speed, a hand for food and a point
// for its bubbles; a small upright figure so it shows on the island.
void RegisterGuestTemplate() {
  Resources::Register(kGuestTemplate, [](Transform* parent) {
    GameObject* go = CreateObject("Guest", parent);
    CreateObject("Hand", go->transform())->AddComponent<Seat>();
    GameObject* bubble = CreateObject("BubblePos", go->transform());
    bubble->transform()->SetLocalPosition(Vec3(0.f, 3.f, 0.f));
    GameObject* body = CreateObject("Body", go->transform());
    body->transform()->SetLocalPosition(Vec3(0.f, 0.9f, 0.f));
    body->AddComponent<Shape>(ShapeKind::Cylinder, Vec4(0.95f, 0.6f, 0.25f, 1.f), Vec3(0.6f, 1.8f, 0.6f));
    // The VIP mark: a gold star over the head, shown while the visitor is a VIP.
    GameObject* vip = CreateObject("VipMark", go->transform());
    vip->transform()->SetLocalPosition(Vec3(0.f, 2.3f, 0.f));
    vip->AddComponent<Shape>(ShapeKind::Sphere, Vec4(1.f, 0.84f, 0.f, 1.f), Vec3(0.5f, 0.5f, 0.5f));
    vip->SetActive(false);
    auto* guest = go->AddComponent<Guest>();
    guest->bubblePos = Ref<Transform>(bubble->transform());
    guest->_vipEffect = Ref<GameObject>(vip);
    go->AddComponent<GuestSpeedController>();
    // The wheel-car rides pin their riders to their seats through these.
    go->AddComponent<PositionConstraint>();
    go->AddComponent<PositionConstrain>();
    return go;
  });
}

// The car: its own mover is the forward pivot, carrying the body with two rows of seats (two or three
// visitors), four wheels that turn with the car's speed (the other way while it backs out) and a top
// that swings open around the take-down and closes when the driver is back: every other car has a roof
// that opens once its visitors are out, the others a wing that opens as they are about to get out. The
// backward pivot carries the reversed mover that backs the whole car out of its parking place while the
// car hangs under it. Speed and squash as every car.
void RegisterCarTemplate() {
  auto made = std::make_shared<int>(0);
  Resources::Register(kCarTemplate, [made](Transform* parent) {
    const bool wing = (*made)++ % 2 == 1;
    GameObject* go = CreateObject("Car", parent);
    GameObject* body = CreateObject("Body", go->transform());
    GameObject* shell = CreateObject("Shell", body->transform());
    shell->transform()->SetLocalPosition(Vec3(0.f, 0.75f, 0.f));
    const Vec4 paint = wing ? Vec4(0.2f, 0.22f, 0.3f, 1.f) : Vec4(0.85f, 0.2f, 0.2f, 1.f);
    shell->AddComponent<Shape>(ShapeKind::Box, paint, Vec3(1.8f, 0.9f, 3.6f));

    // The top turns about a hinge at its rear left corner; the piece hangs off the hinge over the cabin.
    GameObject* hinge = CreateObject("Top", body->transform());
    hinge->transform()->SetLocalPosition(Vec3(-0.9f, 1.2f, -1.1f));
    GameObject* lid = CreateObject("Lid", hinge->transform());
    lid->transform()->SetLocalPosition(Vec3(0.9f, 0.25f, 1.f));
    if (wing) {
      lid->AddComponent<Shape>(ShapeKind::Box, Vec4(0.1f, 0.1f, 0.12f, 1.f), Vec3(1.8f, 0.15f, 2.f));
      hinge->AddComponent<BatmanCarShed>();
    } else {
      lid->AddComponent<Shape>(ShapeKind::Box, Vec4(0.95f, 0.95f, 0.92f, 1.f), Vec3(1.8f, 0.5f, 2.f));
      hinge->AddComponent<CarShed>();
    }

    // Each wheel's own Y axis is its axle; the light bar across its face shows it turning.
    auto* wheels = body->AddComponent<CarWheelAnimation>();
    int n = 0;
    for (float side : {-1.f, 1.f})
      for (float along : {-1.2f, 1.2f}) {
        GameObject* wheel = CreateObject("Wheel" + std::to_string(n++), body->transform());
        wheel->transform()->SetLocalPosition(Vec3(0.95f * side, 0.35f, along));
        wheel->transform()->SetLocalEulerAngles(Vec3(0.f, 0.f, 90.f));
        wheel->AddComponent<Shape>(ShapeKind::Cylinder, Vec4(0.15f, 0.15f, 0.15f, 1.f), Vec3(0.7f, 0.3f, 0.7f));
        CreateObject("Bar", wheel->transform())
            ->AddComponent<Shape>(ShapeKind::Box, Vec4(0.8f, 0.8f, 0.8f, 1.f), Vec3(0.12f, 0.34f, 0.6f));
        wheels->carWheelAnimations.emplace_back(wheel->transform());
      }

    auto* seating = go->AddComponent<CarSeatingController>();
    for (int i = 0; i < 2; ++i) {
      GameObject* s = CreateObject("Seat2_" + std::to_string(i), body->transform());
      s->transform()->SetLocalPosition(Vec3(0.5f * float(i) - 0.25f, 1.f, 0.f));
      seating->seatWithTwoPerson.emplace_back(s->AddComponent<Seat>());
    }
    for (int i = 0; i < 3; ++i) {
      GameObject* s = CreateObject("Seat3_" + std::to_string(i), body->transform());
      s->transform()->SetLocalPosition(Vec3(0.5f * float(i) - 0.5f, 1.f, 0.5f));
      seating->seatWithThreePerson.emplace_back(s->AddComponent<Seat>());
    }
    go->AddComponent<CarShakeAnimation>();
    auto* car = go->AddComponent<Car>();
    car->_seatingController = Ref<CarSeatingController>(seating);
    go->AddComponent<CarSpeedController>();
    GameObject* backward = CreateObject("BackwardPivot", go->transform());
    backward->AddComponent<Car>();
    auto* pivots = CreateObject("Pivots", go->transform())->AddComponent<CarBackWardController>();
    pivots->_car = Ref<Transform>(body->transform());
    pivots->_carForwardParent = Ref<Transform>(go->transform());
    pivots->_carBackwardParent = Ref<Transform>(backward->transform());
    return go;
  });
}

// The graphs' node ids while the node-id file is read: every id it gives must name a node of a graph.
const std::set<int>* gGraphNodes = nullptr;

int GraphNode(const JsonReader& r, std::string_view field, int id) {
  if (gGraphNodes)
    r.Require(gGraphNodes->count(id) != 0, field,
              fmt::format("names node {} that no graph of the park layout (Backup.json) has", id));
  return id;
}

NodeIdData ReadNode(const JsonReader& r, std::string_view field) {
  return NodeIdData{GraphNode(r, field, r.Get<int>(field))};
}

SlotIDDataList ReadSlots(const JsonReader& r) {
  SlotIDDataList s;
  s.slotDataList = r.Get<std::vector<int>>("slotDataList");
  for (size_t i = 0; i < s.slotDataList.size(); ++i)
    GraphNode(r, fmt::format("slotDataList[{}]", i), s.slotDataList[i]);
  s.isClosed = r.Get<bool>("isClosed", true);
  return s;
}

// The attraction manager with its park sections: each section's ticket, exit and queue nodes, and its
// tap target on the section's site in the layout.
void BuildSections(const JsonReader& root) {
  GameObject* go = CreateObject("PlayableContructionManager");
  for (const JsonReader& at : root.Array("sections")) {
    const auto section = static_cast<SectionEnum>(at.Get<int>("section"));
    at.Require(IsDefined(section), "section", "not a park section");
    const std::string objectName = at.Get<std::string>("object");
    auto* s = CreateObject(objectName + " Play", go->transform())->AddComponent<PlaySection>();
    s->_sectionEnum = section;
    SectionNodeData d;
    d.ticketBoothNode = std::make_shared<NodeIdData>(ReadNode(at, "ticketBoothNode"));
    d.outNode = std::make_shared<NodeIdData>(ReadNode(at, "outNode"));
    d.slotIdDataList = std::make_shared<SlotIDDataList>(ReadSlots(at.Child("slotIdDataList")));
    s->_nodeData = std::move(d);
    if (GameObject* site = World::Current().Find(objectName + " Site")) {
      s->_showConstructionInfoPopup = Ref<EventShowConstructionInfoPopup>(site->AddComponent<EventShowConstructionInfoPopup>());
    }
  }
  auto* manager = go->AddComponent<PlayableContructionManager>();
  BuildAttractions(manager);
}

// The car spawner, the car park, the entrance and the visitor flow with their node ids from
// assets/scenes/BackupNodes.json (written by the layout tool with the graphs), and the pools "Guest"
// and "Car". A missing file stops the game like a missing data asset.
void BuildVisitorRoad() {
  const std::filesystem::path file = AssetsDir() / "scenes" / "BackupNodes.json";
  const nlohmann::json doc = LoadJsonFile(file);
  const JsonReader root(doc, file.string());
  const std::set<int> graphNodes = LayoutNodeIds();
  gGraphNodes = &graphNodes;
  struct Done {
    ~Done() { gGraphNodes = nullptr; }
  } done;

  // The pools' component is set up in this build; it becomes the current pool only at its creation step.
  GameObject* pools = World::Current().Find("PoolManager");
  if (ObjectPool* pool = pools ? pools->GetComponent<ObjectPool>() : nullptr) {
    pool->AddPool(PoolInfo{"Guest", {kGuestTemplate}, kGuestPoolSize, kGuestPoolGrowth});
    pool->AddPool(PoolInfo{"Car", {kCarTemplate}, kCarPoolSize, kCarPoolGrowth});
  }

  {
    const JsonReader at = root.Child("carPark");
    auto* park = CreateObject("CarParkController")->AddComponent<CarParkController>();
    park->slotIdWatingLineData = ReadSlots(at.Child("slotIdWatingLineData"));
    for (const JsonReader& group : at.Array("slotIdDataLists")) {
      SlotIDCarParckDataList g;
      for (const JsonReader& place : group.Array("carSlotIds"))
        g.carSlotIds.push_back({GraphNode(place, "nodeID", place.Get<int>("nodeID")),
                                GraphNode(place, "backwardNodeID", place.Get<int>("backwardNodeID"))});
      g.isClosed = group.Get<bool>("isClosed", true);
      park->slotIdDataLists.push_back(std::move(g));
    }
    park->basementCarInNodeId = ReadNode(at, "basementCarInNodeId");
    park->basementCarOutNodeId = ReadNode(at, "basementCarOutNodeId");
    park->goAwayNodeId = ReadNode(at, "goAwayNodeId");
  }
  {
    const JsonReader at = root.Child("ticketEntrance");
    auto* entrance = CreateObject("TicketEntrance")->AddComponent<TicketEntrance>();
    for (const JsonReader& line : at.Array("slotIdDataLists")) entrance->slotIdDataLists.push_back(ReadSlots(line));
    entrance->_preNodeOfTicketEntrance = ReadNode(at, "_preNodeOfTicketEntrance");
    entrance->nextNodeToMove = NodeIdData{at.Get<int>("nextNodeToMove", 0)};
  }
  {
    const JsonReader at = root.Child("guestManager");
    auto* flow = CreateObject("GuestManager")->AddComponent<GuestManager>();
    flow->goAwayNode = ReadNode(at, "goAwayNode");
    flow->basementGuestInNode = ReadNode(at, "basementGuestInNode");
    flow->randomMoveNodes = ReadSlots(at.Child("randomMoveNodes"));
  }
  {
    const JsonReader at = root.Child("carSpawner");
    const std::string pointName = at.Get<std::string>("carPosSpawn");
    auto* spawner = CreateObject("CarSpawner")->AddComponent<CarSpawner>();
    if (GameObject* point = World::Current().Find(pointName)) {
      spawner->carPosSpawn = Ref<Transform>(point->transform());
    } else {
      Log::Error("The car spawn point \"{}\" is not in the park layout", pointName);
    }
  }
  {
    const JsonReader at = root.Child("initGuestAndCar");
    auto* fill = CreateObject("InitGuestAndCar")->AddComponent<InitGuestAndCar>();
    fill->_slotIdRandomNode = ReadSlots(at.Child("_slotIdRandomNode"));
  }
  BuildSections(root);
  // The side stops' nodes (toilets, photo spots, food counters) name graph nodes too.
  {
    const JsonReader restroom = root.Child("restroom");
    const auto toilets = restroom.Get<std::vector<int>>("slotList");
    for (size_t i = 0; i < toilets.size(); ++i) GraphNode(restroom, fmt::format("slotList[{}]", i), toilets[i]);
    for (const JsonReader& at : root.Array("photoAreas")) ReadNode(at, "nodePosition");
    for (const JsonReader& at : root.Array("sections")) {
      const auto counters = at.Get<std::vector<int>>("foodNodes", {});
      for (size_t i = 0; i < counters.size(); ++i) GraphNode(at, fmt::format("foodNodes[{}]", i), counters[i]);
    }
  }
  BuildBackupSideStops(root);
  BuildBackupParkLife(root);
  // The money of the entrance tickets and of the car park.
  for (ConstructionType type : {ConstructionType::ENTRANCE_TICKETS, ConstructionType::CAR_PARK}) {
    auto* income = CreateObject("Income" + ToString(type))->AddComponent<ConstructionIncome>();
    income->constructionType = type;
  }
  BuildBackupCarPark();
}


}  // namespace

void RegisterBackupContent() {
  RegisterParkSceneComponents();
  MoneyEffect::RegisterTemplate();
  RegisterEffect("MoneyFX", true);
  RegisterEffect("TakePic", true);
  RegisterEffect("TakeGuestFx", true);
  RegisterEffect("CollectMoneyFx", false);
  RegisterGuestTemplate();
  RegisterCarTemplate();
  RegisterAttractionTemplates();
  RegisterBackupSideStops();

  AudioToolkit& audio = AudioToolkit::Current();
  audio.RegisterClip({AudioManager::kBackgroundMusic, 96.f, AudioManager::kMusicCategory, true, ""});
  struct Effect {
    const char* id;
    float seconds;
  };
  for (const Effect& e : {Effect{"ui click", 0.2f}, Effect{"up click", 0.3f}, Effect{"game_popup", 0.5f},
                          Effect{"get reward", 1.2f}, Effect{AudioManager::kBuyTicketSound, 0.6f},
                          Effect{"LevelUp", 1.5f}, Effect{"final egg 2", 2.f}, Effect{"Mosasaurus", 3.f}})
    audio.RegisterClip({e.id, e.seconds, "", false, ""});
}

void BuildBackupScene() {
  // The interface's sprites first: every widget built below may name one.
  UiSprites::Register();
  BuildDataStore();
  BuildParkLayout();
  BuildCamera();
  BuildEffects();
  BuildIslandLook();
  BuildBackupHud();
  BuildCarParkPopup();
  BuildRestroomPopup();
  BuildEntrancePopup();
  BuildGameInParkPopup();
  BuildParkManagerPopup();
  BuildIslandBanner();
  BuildVisitorRoad();
}

}  // namespace cretacea
