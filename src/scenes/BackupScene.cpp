// Assembly of the "Backup" park scene.
#include "scenes/BackupScene.h"

#include "constructions/ConstructionHooks.h"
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
#include "scenes/ParkSceneComponents.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/camera/Camera.h"
#include "platform/data/AssetsDir.h"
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
#include "platform/scene/World.h"
#include "platform/tween/TweenGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace cretacea {
namespace {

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

// The park's data assets when they are authored; empty records until then.
GameDataAssets ParkAssets() {
  std::filesystem::path dir = AssetsDir() / "data";
  std::error_code ec;
  if (!std::filesystem::exists(dir / "ListGameInParkData.json", ec)) {
    Log::Info("Park data is not authored yet ({}); the park opens without attractions", dir.string());
    return {};
  }
  // A bad asset raises a DataError naming the file and field; the game stops on it.
  return GameDataAssets::Load(dir);
}

void BuildDataStore() {
  // Made first and ordered first: its creation step clears the bus before anyone listens.
  auto* store = CreateObject("GameDataManager")->AddComponent<GameDataManager>();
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
// components are given) from assets/scenes/Backup.json. A bad file raises a DataError naming the file
// and the field; the game stops on it, as for the data assets.
void BuildParkLayout() {
  const std::filesystem::path file = AssetsDir() / "scenes" / "Backup.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    Log::Warning("The park layout {} is missing; the park opens without paths", file.string());
    return;
  }
  SceneFile::BuildAll(SceneFile::Load(file), nullptr, file.string());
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

void BuildIslandBanner() {
  GameObject* manager = CreateObject("ConstructionManager");
  GameObject* banner = CreateObject("new island ui", manager->transform());
  banner->SetActive(false);
  GameObject* name = CreateObject("name island", banner->transform());
  name->AddComponent<Text>();
  name->AddComponent<LocalizedText>();
  CreateObject("revenueTxt", banner->transform())->AddComponent<Text>();
}

// The constructions reach the park's effects and sounds through their hooks.
void ConnectConstructionHooks() {
  ConstructionHooks::showMoneyEffect = [](const Vec3& p) {
    if (EffectManager::Instance) EffectManager::Instance->ShowMoneyEffect(p);
  };
  ConstructionHooks::showTakeGuestFx = [](const Vec3& p) {
    if (EffectManager::Instance) EffectManager::Instance->ShowTakeGuestFx(p);
  };
  ConstructionHooks::showCollectMoneyFx = [](const Vec3& p) -> GameObject* {
    return EffectManager::Instance ? EffectManager::Instance->ShowCollectMoneyFx(p) : nullptr;
  };
  ConstructionHooks::playBuyTicketSound = [](const Vec3& p) {
    if (AudioManager::Instance) AudioManager::Instance->PlayBuyTicketSound(p);
  };
  ConstructionHooks::playAudioSound = [](const std::string& id) {
    if (AudioManager::Instance) AudioManager::Instance->PlayAudioSound(id);
  };
  ConstructionHooks::enableFireWork = [] {
    if (LevelUpFx::_instance) LevelUpFx::_instance->EnableFireWork();
  };
  ConstructionHooks::scaleDownAllObject = [](GameObject* model) {
    if (ScaleEffectGroup* group = model ? model->GetComponentInChildren<ScaleEffectGroup>(true) : nullptr)
      group->ScaleDownAllObject();
  };
}

}  // namespace

void RegisterBackupContent() {
  RegisterParkSceneComponents();
  RegisterEffect("MoneyFX", true);
  RegisterEffect("TakePic", true);
  RegisterEffect("TakeGuestFx", true);
  RegisterEffect("CollectMoneyFx", false);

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
  BuildDataStore();
  BuildParkLayout();
  BuildCamera();
  BuildEffects();
  BuildIslandLook();
  BuildIslandBanner();
  ConnectConstructionHooks();
}

}  // namespace cretacea
