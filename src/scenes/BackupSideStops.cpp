// Assembly of the park's side stops: the food stands of the sections, the restroom and the photo spots.
#include "scenes/BackupSideStops.h"

#include "constructions/AbstractPlayableConstruction.h"
#include "constructions/AdditionalConstructionManager.h"
#include "constructions/Food.h"
#include "constructions/FoodConstruction.h"
#include "constructions/PhotoArea.h"
#include "constructions/PipeAppleConstruction.h"
#include "constructions/PlayableContructionManager.h"
#include "constructions/RestroomUpgrade.h"
#include "constructions/SectionEnum.h"
#include "constructions/WcArea.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/data/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Shape.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "ui/EventShowConstructionInfoPopup.h"

#include <string>
#include <vector>

namespace cretacea {
namespace {

// A food item a stand hands over: its pool and how it looks in the visitor's hand.
struct FoodItem {
  const char* pool;
  ShapeKind shape;
  Vec4 colour;
  Vec3 size;
};
const FoodItem kSnack{"Food", ShapeKind::Box, Vec4(0.85f, 0.45f, 0.2f, 1.f), Vec3(0.35f, 0.25f, 0.35f)};
const FoodItem kPipeApple{"PipeApple", ShapeKind::Sphere, Vec4(0.95f, 0.8f, 0.15f, 1.f), Vec3(0.35f, 0.45f, 0.35f)};
const FoodItem kFoodItems[] = {kSnack, kPipeApple};
constexpr int kFoodPoolSize = 6;
constexpr int kFoodPoolGrowth = 4;
// The visitor's hand point is at its feet: the item is held beside the body at hand height.
const Vec3 kHeldOffset{0.45f, 1.f, 0.f};
constexpr float kFoodMinSecond = 10.f;
constexpr float kFoodMaxSecond = 20.f;

// The chances and waits of the first island's stops.
constexpr float kFoodPercentage = 60.f;
constexpr float kFoodDelaySecond = 2.f;
constexpr float kRestroomPercentage = 40.f;
// The restroom building's footprint, in its own frame.
constexpr Vec3 kRestroomTapSize{5.f, 2.4f, 9.f};
constexpr int kPhotoPercentage = 50;
const std::string kFartFX = "FartFX";
constexpr float kFartSeconds = 1.5f;

std::string TemplatePath(const FoodItem& item) { return std::string("Prefabs/Food/") + item.pool; }

// The stop's object of the park layout, which gives it its look; a bare one when the layout lacks it.
GameObject* StopObject(const std::string& name) {
  if (GameObject* go = World::Current().Find(name)) return go;
  Log::Warning("The side stop \"{}\" is not in the park layout; it serves visitors without its look", name);
  return CreateObject(name);
}

// The attraction placed in a section, whose building opens the section's food stand; none when the park
// holds no attraction there yet.
const AbstractPlayableConstruction* AttractionOf(SectionEnum section) {
  const auto* manager = World::Current().FindObjectOfType<PlayableContructionManager>(true);
  if (!manager) return nullptr;
  for (const PlayableConstructionInfo& info : manager->playableConstructionInfos)
    if (const AbstractPlayableConstruction* a = info.playableConstruction.Get(); a && a->sectionEnum == section)
      return a;
  return nullptr;
}

// One stand per section with counter nodes and an attraction; every other section's stand sells pineapples.
void BuildFoodStands(const JsonReader& nodes) {
  for (const JsonReader& at : nodes.Array("sections")) {
    const auto section = static_cast<SectionEnum>(at.Get<int>("section"));
    std::vector<int> counters = at.Get<std::vector<int>>("foodNodes", {});
    if (counters.empty()) continue;
    const AbstractPlayableConstruction* attraction = AttractionOf(section);
    if (!attraction) continue;
    GameObject* go = StopObject(at.Get<std::string>("object") + " Food");
    const bool pineapple = static_cast<int>(section) % 2 == 1;
    AbstractFoodConstruction* stand = nullptr;
    if (pineapple) {
      stand = go->AddComponent<PipeAppleConstruction>();
    } else {
      stand = go->AddComponent<FoodConstruction>();
    }
    ExtraConstructionData& d = stand->extraConstructionData;
    d.constructionType = attraction->constructionType;
    d.percentage = kFoodPercentage;
    d.delaySecondToGetFood = kFoodDelaySecond;
    d.nameOfFoodPrefab = pineapple ? kPipeApple.pool : kSnack.pool;
    d.nodeIdDatas = std::move(counters);
  }
}

}  // namespace

void RegisterBackupSideStops() {
  for (const FoodItem& item : kFoodItems) {
    Resources::Register(TemplatePath(item), [item](Transform* parent) {
      GameObject* go = CreateObject(item.pool, parent);
      GameObject* model = CreateObject("Model", go->transform());
      model->transform()->SetLocalPosition(kHeldOffset);
      model->AddComponent<Shape>(item.shape, item.colour, item.size);
      auto* food = go->AddComponent<Food>();
      food->minSecond = kFoodMinSecond;
      food->maxSecond = kFoodMaxSecond;
      return go;
    });
  }
  AudioToolkit::Current().RegisterClip({kFartFX, kFartSeconds, "", false, ""});
}

void BuildBackupSideStops(const JsonReader& nodes) {
  // The pools' component is set up in this build; it becomes the current pool only at its creation step.
  GameObject* pools = World::Current().Find("PoolManager");
  if (ObjectPool* pool = pools ? pools->GetComponent<ObjectPool>() : nullptr) {
    for (const FoodItem& item : kFoodItems)
      pool->AddPool(PoolInfo{item.pool, {TemplatePath(item)}, kFoodPoolSize, kFoodPoolGrowth});
  } else {
    Log::Error("The park has no object pools; its food stands hand out nothing");
  }

  // The restroom and the photo spots can be chosen from the start; the food stands join as their
  // attractions are built.
  auto* manager = CreateObject("AdditionalConstructionManager")->AddComponent<AdditionalConstructionManager>();
  {
    const JsonReader at = nodes.Child("restroom");
    GameObject* go = StopObject(at.Get<std::string>("object"));
    auto* restroom = go->AddComponent<WcArea>();
    restroom->slotList = at.Get<std::vector<int>>("slotList");
    at.Require(!restroom->slotList.empty(), "slotList", "needs at least one toilet node");
    restroom->percentage = kRestroomPercentage;
    restroom->_fartFX = kFartFX;
    // The restroom popup's purchases are heard here; they change nothing about the visits.
    go->AddComponent<RestroomUpgrade>();
    // A tap on the restroom building asks for its popup.
    go->AddComponent<BoxCollider>()->size = kRestroomTapSize;
    go->AddComponent<EventShowConstructionInfoPopup>()->constructionType = ConstructionType::RESTROOM;
    manager->AddConstructionToList(restroom);
  }
  for (const JsonReader& at : nodes.Array("photoAreas")) {
    auto* photo = StopObject(at.Get<std::string>("object"))->AddComponent<PhotoArea>();
    photo->nodePosition = at.Get<int>("nodePosition");
    photo->percentage = kPhotoPercentage;
    manager->AddConstructionToList(photo);
  }
  BuildFoodStands(nodes);
}

}  // namespace cretacea
