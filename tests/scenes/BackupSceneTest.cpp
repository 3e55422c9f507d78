// The game's scenes end to end: "Loading" opens "Backup" with the park's services in place, and loading
// the park again leaves one copy of each kept object while the scene's own services hand over.
#include "constructions/ConstructionHooks.h"
#include "core/AudioManager.h"
#include "core/CameraHandler.h"
#include "core/EconomyManager.h"
#include "core/EffectManager.h"
#include "core/GameDataManager.h"
#include "core/LanguageSetting.h"
#include "core/SpriteManager.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/camera/Screen.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/host/HeadlessHost.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/pool/ObjectPool.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsService.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/WaterSurface.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "scenes/Scenes.h"

#include "scenes/ParkTestBase.h"

#include <gtest/gtest.h>

namespace cretacea::test {
namespace {

// Runs the headless game through scene changes and inspects what is left in the world afterwards.
// The first test loads the opening scene itself, while the others start from OpenGame; all advance
// the host by frames and then look objects up by name or through the services' static accessors.
// Those accessors and the world are global and change with a load, so objects are looked up again
// afterwards instead of reusing earlier pointers.
class BackupSceneTest : public ParkTest {
 protected:
  BackupSceneTest() : ParkTest(7) {}


  // Counts through FindAll because Find hands back a single object and would hide a second copy.
  static size_t Count(const char* name) { return World::Current().FindAll(name).size(); }

};

TEST_F(BackupSceneTest, TheLoadingSceneShowsItsTextAndOpensThePark) {
  // Set before the load, since both the label text and the stored preference checked below follow
  // from it.
  Device::SetLanguage(DeviceLanguage::German);
  // Takes effect without a frame, as the next check shows; the reload test uses LoadScene and
  // steps the host first.
  SceneManager::Current().LoadSceneNow(FirstScene());
  EXPECT_EQ(SceneManager::Current().activeScene(), "Loading");
  host.Step();
  GameObject* label = World::Current().Find("LoadingAnimTxt");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Label>()->text(), "Ich komme.");

  ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 1.0));
  // The 1.0 passed to RunUntil only stops an endless wait; this tighter bound checks the delay,
  // leaving some frames of slack above 0.1 s.
  EXPECT_LT(Time::timeAsDouble(), 0.2) << "the park loads a tenth of a second after the first frame";
  host.Step();
  EXPECT_EQ(World::Current().Find("LoadingAnimTxt"), nullptr);
  EXPECT_EQ(prefs.GetString("Language"), "German") << "the park stores the device language";
}

TEST_F(BackupSceneTest, TheParkHoldsItsServicesReadyToUse) {
  // Opened before the park, so errors logged during its start also count in the final check.
  LogCapture cap;
  Device::SetSystemMemoryMB(3072);
  OpenGame();
  ASSERT_NE(GameDataManager::Instance(), nullptr);
  ASSERT_NE(EconomyManager::Instance(), nullptr);
  ASSERT_NE(CameraHandler::instance(), nullptr);
  ASSERT_NE(AudioManager::Instance(), nullptr);
  ASSERT_NE(EffectManager::Instance(), nullptr);
  ASSERT_NE(SpriteManager::Instance(), nullptr);
  ASSERT_NE(LanguageSetting::instance(), nullptr);
  EXPECT_EQ(CameraHandler::instance()->gameObject()->name(), "Main Camera");
  EXPECT_TRUE(AudioToolkit::Current().IsPlaying("bg music"));
  EXPECT_EQ(Device::targetFrameRate(), 40);
  EXPECT_EQ(prefs.GetString("FpsSetting"), "40");
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
  EXPECT_EQ(Localization::CurrentLanguage(), "English");

  WaterSurface* ocean = WaterSurface::FindByTag("OceanSetter");
  ASSERT_NE(ocean, nullptr);
  EXPECT_EQ(ocean->renderers().size(), 1u);
  // Find has to return inactive objects too, because the result is dereferenced and then expected
  // to be switched off.
  EXPECT_FALSE(World::Current().Find("Snow")->activeSelf()) << "the first island has no snow";
  EXPECT_EQ(World::Current().Find("Island")->GetComponent<Renderer>()->sharedMaterial()->mainTexture, "ground_island_1");

  // The constructions reach the park's effects through their hooks; the money effect goes back by itself.
  ConstructionHooks::ShowMoneyEffect(Vec3(1.f, 0.f, 1.f));
  // Read without stepping a frame, so the hook must spawn the effect during the call itself.
  EXPECT_EQ(ObjectPool::Current()->SpawnedCount("MoneyFX"), 1);
  host.RunFor(5.1);
  EXPECT_EQ(ObjectPool::Current()->SpawnedCount("MoneyFX"), 0);
  EXPECT_EQ(cap.Errors(), 0);
}

TEST_F(BackupSceneTest, LoadingTheParkAgainKeepsOneOfEachKeptObjectAndHandsTheServicesOver) {
  OpenGame();
  // Kept as a key, not a pointer: the first camera is gone after the reload, and a new object
  // could reuse its address.
  const uint64_t firstCamera = CameraHandler::instance()->InstanceKey();
  const int loads = SceneManager::Current().loadCount();

  // Two rounds, so a copy that piles up or a handover that works only once also shows.
  for (int round = 0; round < 2; ++round) {
    SceneManager::Current().LoadScene(FirstScene());  // as after an island purchase
    host.Step();
    ASSERT_EQ(SceneManager::Current().activeScene(), "Loading");
    ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 2.0));
    host.Step(2);
    for (const char* kept : {"GameDataManager", "EconomyManager", "SpriteManager", "LanguageSetting"})
      EXPECT_EQ(Count(kept), 1u) << kept << " after reload " << round + 1;
    // Here a count of 2 means the old park's object survived, and 0 means the new park's is
    // missing.
    for (const char* own : {"Main Camera", "AudioManager", "EffectManager", "PoolManager"})
      EXPECT_EQ(Count(own), 1u) << own << " after reload " << round + 1;
  }
  // Each round loads two scenes, the opening one and then the park, so two rounds add 4.
  EXPECT_EQ(SceneManager::Current().loadCount(), loads + 4);

  // The singletons that died with the old park are replaced by the new park's copies.
  ASSERT_NE(CameraHandler::instance(), nullptr);
  EXPECT_NE(CameraHandler::instance()->InstanceKey(), firstCamera);
  // A non-null accessor could still name a dead object; matching it with the one found in the
  // world rules that out.
  EXPECT_EQ(CameraHandler::instance()->gameObject(), World::Current().Find("Main Camera"));
  ASSERT_NE(AudioManager::Instance(), nullptr);
  EXPECT_EQ(AudioManager::Instance()->gameObject(), World::Current().Find("AudioManager"));
  ASSERT_NE(EffectManager::Instance(), nullptr);
  EXPECT_EQ(EffectManager::Instance()->gameObject(), World::Current().Find("EffectManager"));
  EXPECT_EQ(AudioToolkit::Current().PlayCount("bg music"), 1) << "the music plays on across loads";

  // Repeated after the reloads to show that the hooks reach the new park's effects and pool.
  ConstructionHooks::ShowMoneyEffect(Vec3(0.f));
  EXPECT_EQ(ObjectPool::Current()->SpawnedCount("MoneyFX"), 1);
}

}  // namespace
}  // namespace cretacea::test
