// Assembly of the car park's and the entrance's scenery and purchase listeners in the "Backup" scene.
#include "scenes/BackupCarPark.h"

#include "constructions/CarParkController.h"
#include "constructions/CarParkModelManager.h"
#include "constructions/CarParkSecurityBarrier.h"
#include "constructions/CarParkUpgrade.h"
#include "constructions/CarParkingFenceSlot.h"
#include "constructions/EntranceTicketsUpgrade.h"
#include "constructions/EventUpgradeCamera.h"
#include "constructions/EventUpgradeSecurityCarParking.h"
#include "constructions/TicketEntrance.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Shape.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "scenes/CooldownCanvas.h"
#include "ui/CooldownUI.h"
#include "ui/EventShowConstructionInfoPopup.h"

#include <string>

namespace cretacea {
namespace {

const std::string kBoothBarrierTemplate = "Prefabs/BoothBarrier";
// How far the barrier arms swing up about their hinge when the car park lets cars in.
constexpr float kArmOpenDegrees = 80.f;
// The tap boxes of the car park's ground and of a booth, in their objects' frames.
constexpr Vec3 kCarParkTapSize{34.4f, 1.f, 14.f};
constexpr Vec3 kBoothTapSize{2.2f, 2.f, 1.2f};

// A layout object the scene needs; a missing one is logged and its part of the look is left out.
GameObject* LayoutPart(const std::string& name) {
  GameObject* go = World::Current().Find(name);
  if (!go) Log::Error("The park layout has no \"{}\"; the car park or the entrance goes without it", name);
  return go;
}

// A tap target on a layout object: a box collider of `size` (in the object's frame) that asks for the
// popup of `type`.
void AddTapTarget(GameObject* go, ConstructionType type, const Vec3& size) {
  go->AddComponent<BoxCollider>()->size = size;
  go->AddComponent<EventShowConstructionInfoPopup>()->constructionType = type;
}

// The barrier of a closed booth line. The entrance stands it at its position in its own fixed
// orientation; the bar inside is turned back so that it lies across the line as the position object does.
void RegisterBoothBarrier(const Quat& lineTurn) {
  const Quat standing = Math::Euler(TicketEntrance::kBarrierEuler);
  const Quat back = glm::inverse(standing);
  Resources::Register(kBoothBarrierTemplate, [back, lineTurn](Transform* parent) {
    GameObject* go = CreateObject("BoothBarrier", parent);
    GameObject* bar = CreateObject("Bar", go->transform());
    bar->transform()->SetLocalRotation(back * lineTurn);
    bar->transform()->SetLocalPosition(back * Vec3(0.f, 0.4f, 0.f));
    bar->AddComponent<Shape>(ShapeKind::Box, Vec4(0.85f, 0.15f, 0.15f, 1.f), Vec3(1.3f, 0.6f, 0.15f));
    return go;
  });
}

void BuildCarParkLook(CarParkController* park) {
  park->gameObject()->AddComponent<CarParkUpgrade>();
  // A tap on the car park's ground opens the car-park popup.
  if (GameObject* ground = LayoutPart("CarParkGround")) AddTapTarget(ground, ConstructionType::CAR_PARK, kCarParkTapSize);

  if (GameObject* model = LayoutPart("CarParkModel")) {
    // The fences in the order the ground places open; the car park shows one for each opened place.
    for (Transform* child : model->transform()->children())
      if (child->gameObject()->name().rfind("Fence ", 0) == 0) child->gameObject()->AddComponent<CarParkingFenceSlot>();
    auto* scenery = model->AddComponent<CarParkModelManager>();
    for (int i = 1;; ++i) {
      GameObject* group = model->FindChildByName("TreesAndRocks " + std::to_string(i));
      if (!group) break;
      scenery->treeAndRocks.emplace_back(group);
    }
    scenery->roofbasement = Ref<GameObject>(LayoutPart("BasementRoof"));
    scenery->_basementRock = Ref<GameObject>(LayoutPart("BasementRock"));
  }

  GameObject* at = LayoutPart("CarParkBarrier");
  if (!at) return;
  auto* barrier = at->AddComponent<CarParkSecurityBarrier>();
  for (const char* name : {"Arm 1", "Arm 2"}) {
    GameObject* arm = at->FindChildByName(name);
    if (!arm) {
      Log::Error("The car park's barrier has no \"{}\"", name);
      continue;
    }
    barrier->_armTransforms.emplace_back(arm->transform());
  }
  // Each arm lies across half the road towards the other; both swing up about their hinge.
  barrier->originRotationFirst = Vec3(0.f);
  barrier->originRotationSecond = Vec3(0.f);
  barrier->endValueFirst = Vec3(kArmOpenDegrees, 0.f, 0.f);
  barrier->endValueSecond = Vec3(-kArmOpenDegrees, 0.f, 0.f);
  barrier->watchTower = Ref<GameObject>(LayoutPart("WatchTower"));
  barrier->securityMan = Ref<GameObject>(LayoutPart("SecurityMan"));

  // The car-park popup's purchases raise the watch tower and the guard; the bridges stay on the barrier,
  // which is never hidden.
  Ref<CarParkSecurityBarrier> ref(barrier);
  at->AddComponent<EventUpgradeCamera>()->upgradeCameraEvent.push_back([ref] {
    if (CarParkSecurityBarrier* b = ref.Get()) b->ActiveWatchTower();
  });
  at->AddComponent<EventUpgradeSecurityCarParking>()->upgradeSecurityCarParkingEvent.push_back([ref] {
    if (CarParkSecurityBarrier* b = ref.Get()) b->ActiveSecurityMan();
  });
}

void BuildEntranceLook(TicketEntrance* entrance) {
  entrance->gameObject()->AddComponent<EntranceTicketsUpgrade>();
  const size_t lines = entrance->slotIdDataLists.size();
  Quat lineTurn = Math::Identity();
  for (size_t i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject* position = LayoutPart("BoothBarrierPos " + n);
    if (position && i == 0) lineTurn = position->transform()->rotation();
    entrance->ticketBarrierPositions.emplace_back(position ? position->transform() : nullptr);
    entrance->fxFreeCheckin.emplace_back(LayoutPart("BoothFx " + n));
    // A tap on any booth opens the entrance popup; the booth's check-in timer stands above it.
    if (GameObject* booth = LayoutPart("TicketBooth" + n)) AddTapTarget(booth, ConstructionType::ENTRANCE_TICKETS, kBoothTapSize);
    GameObject* holder = LayoutPart("BoothCooldown " + n);
    entrance->_cooldownUis.emplace_back(holder ? BuildCooldownCanvas(holder->transform(), "Cooldown", Vec3(0.f)) : nullptr);
  }
  RegisterBoothBarrier(lineTurn);
  entrance->barrierPrefab = kBoothBarrierTemplate;
}

}  // namespace

void BuildBackupCarPark() {
  World& world = World::Current();
  if (CarParkController* park = world.FindObjectOfType<CarParkController>(true)) {
    BuildCarParkLook(park);
  } else {
    Log::Error("The park scene has no car park to give its scenery to");
  }
  if (TicketEntrance* entrance = world.FindObjectOfType<TicketEntrance>(true)) {
    BuildEntranceLook(entrance);
  } else {
    Log::Error("The park scene has no entrance to give its booths to");
  }
}

}  // namespace cretacea
