// The loading scene: the "I am coming" text in the stored or device language with its cycling dots, and
// the background load of the park scene.
#include "SceneServicesTestBase.h"

#include "core/LoadingAnim.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"

namespace cretacea::test {
namespace {

// Runs the loading scene against a small text table and a stub park, watching the label's text and
// the active scene as game time advances. SetUp registers a "Backup" scene that creates ParkStub,
// so finding that object proves the load went through. The tests on the text keep the animation
// object alive across the load, while those on the load let the scene be replaced.
class LoadingAnimTest : public SceneServicesTest {
 protected:
  void SetUp() override {
    SceneServicesTest::SetUp();
    UseTable("Key,English,German,Chinese\ni_am_coming,I am coming,Ich komme,我来了\n");
    SceneManager::Register("Backup", [] { CreateObject("ParkStub"); });
  }

  // The loading overlay, the animation object and its text, as the loading scene holds them.
  Label* MakeLoading(bool withOverlay = true) {
    GameObject* overlay = withOverlay ? CreateObject("LoadingCanvas") : nullptr;
    GameObject* anim = CreateObject("LoadingAnim", overlay ? overlay->transform() : nullptr);
    // The component is added before its text object exists, so the text has to be looked up later
    // than this call; the tests step a frame before reading it.
    anim->AddComponent<LoadingAnim>();
    return CreateObject("LoadingAnimTxt", anim->transform())->AddComponent<Label>();
  }
};

TEST_F(LoadingAnimTest, TheDotsCycleEveryThreeTenthsOfASecondAndOtherTextsAreLeftAlone) {
  prefs.SetString("Language", "German");
  Label* text = MakeLoading(false);
  // Kept through the park load, so the cycle can be watched for longer than the load takes.
  World::Current().DontDestroyOnLoad(text->transform()->parent()->gameObject());
  host.Step();
  EXPECT_EQ(text->text(), "Ich komme.");
  host.RunFor(0.25);
  EXPECT_EQ(text->text(), "Ich komme.");
  // Samples fall at about 0.55, 0.85, 1.15 and 1.45 seconds, each between two changes, so small
  // frame errors cannot move a sample across one.
  for (const char* next : {"Ich komme..", "Ich komme...", "Ich komme.", "Ich komme.."}) {
    host.RunFor(0.3);
    EXPECT_EQ(text->text(), next);
  }
  text->SetText("Loading");
  host.RunFor(0.9);
  EXPECT_EQ(text->text(), "Loading");
  // The next step follows from the text shown: three dots wrap to one at the next change, whatever
  // was displayed before.
  text->SetText("Ich komme...");
  host.RunFor(0.3);
  EXPECT_EQ(text->text(), "Ich komme.");
}

TEST_F(LoadingAnimTest, WithoutAStoredLanguageTheDeviceLanguageIsShownButNotStored) {
  Device::SetLanguage(DeviceLanguage::ChineseTraditional);
  Label* text = MakeLoading(false);
  World::Current().DontDestroyOnLoad(text->transform()->parent()->gameObject());
  host.Step();
  EXPECT_EQ(text->text(), "我来了.");
  EXPECT_FALSE(prefs.HasKey("Language"));

  // The reset starts a second run within the test, so table, device language and label are all set
  // up again. Swedish has no column in the table and falls back to English.
  Engine::Reset();
  UseTable("Key,English,German,Chinese\ni_am_coming,I am coming,Ich komme,我来了\n");
  Device::SetLanguage(DeviceLanguage::Swedish);
  text = MakeLoading(false);
  host.Step();
  EXPECT_EQ(text->text(), "I am coming.");
}

TEST_F(LoadingAnimTest, TheParkSceneIsLoadedInTheBackgroundShortlyAfterTheFirstFrame) {
  MakeLoading();
  host.Step();
  EXPECT_EQ(SceneManager::Current().activeScene(), "");
  host.RunFor(0.05);
  EXPECT_EQ(World::Current().Find("ParkStub"), nullptr) << "it waits a tenth of a second first";
  // The load has to finish within 0.3 seconds more; the assert stops the test here if it does not,
  // as the checks below need the new scene.
  ASSERT_TRUE(host.RunUntil([] { return World::Current().Find("ParkStub") != nullptr; }, 0.3));
  EXPECT_EQ(SceneManager::Current().activeScene(), "Backup");
  EXPECT_EQ(World::Current().Find("LoadingCanvas"), nullptr) << "the park replaces the loading scene";
  EXPECT_EQ(World::Current().Find("LoadingAnimTxt"), nullptr);
}

TEST_F(LoadingAnimTest, AMissingTextIsLoggedAndTheParkStillLoads) {
  LogCapture cap;
  // Built by hand because MakeLoading always adds the text object that has to be absent here.
  CreateObject("LoadingCanvas");
  CreateObject("LoadingAnim", World::Current().Find("LoadingCanvas")->transform())->AddComponent<LoadingAnim>();
  ASSERT_TRUE(host.RunUntil([] { return SceneManager::Current().activeScene() == "Backup"; }, 1.0));
  EXPECT_EQ(cap.Count(LogLevel::Error, "LoadingAnimTxt"), 1);
}

}  // namespace
}  // namespace cretacea::test
