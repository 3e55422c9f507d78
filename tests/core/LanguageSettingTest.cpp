// The text language at park start: the stored choice, else the device language by the table's fallback
// chain (the Chinese variants to "Chinese", unknown languages to "English"), which is then stored; the
// first copy is kept for the whole run and later copies remove themselves after applying the language.
#include "SceneServicesTestBase.h"

#include "core/LanguageSetting.h"
#include "platform/device/Device.h"

namespace cretacea::test {
namespace {

const char* kTable =
    "Key,English,Chinese,Dutch,French,German,Italian,Japanese,Polish,Portuguese,Russian,Spanish,Thai,Vietnamese\n"
    "hello,Hello,你好,Hallo,Bonjour,Guten Tag,Ciao,こんにちは,Cześć,Olá,Привет,Hola,สวัสดี,Xin chào\n";

class LanguageSettingTest : public SceneServicesTest {
 protected:
  void SetUp() override {
    SceneServicesTest::SetUp();
    UseTable(kTable);
    FinishedTutorial();
  }
  LanguageSetting* StartPark() {
    MakeStore();
    auto* s = CreateObject("LanguageSetting")->AddComponent<LanguageSetting>();
    host.Step();
    return s;
  }
};

TEST_F(LanguageSettingTest, TheDeviceLanguageMapsToATableLanguageAndIsStored) {
  struct Case {
    DeviceLanguage device;
    const char* language;
  };
  const Case cases[] = {
      {DeviceLanguage::Chinese, "Chinese"},      {DeviceLanguage::ChineseSimplified, "Chinese"},
      {DeviceLanguage::ChineseTraditional, "Chinese"}, {DeviceLanguage::Dutch, "Dutch"},
      {DeviceLanguage::French, "French"},        {DeviceLanguage::German, "German"},
      {DeviceLanguage::Italian, "Italian"},      {DeviceLanguage::Japanese, "Japanese"},
      {DeviceLanguage::Polish, "Polish"},        {DeviceLanguage::Portuguese, "Portuguese"},
      {DeviceLanguage::Russian, "Russian"},      {DeviceLanguage::Spanish, "Spanish"},
      {DeviceLanguage::Thai, "Thai"},            {DeviceLanguage::Vietnamese, "Vietnamese"},
      {DeviceLanguage::English, "English"},      {DeviceLanguage::Swedish, "English"},
      {DeviceLanguage::Korean, "English"},       {DeviceLanguage::Arabic, "English"},
      {DeviceLanguage::Unknown, "English"},
  };
  for (const Case& c : cases) {
    Engine::Reset();
    UseTable(kTable);
    prefs.DeleteKey("Language");
    Device::SetLanguage(c.device);
    StartPark();
    EXPECT_EQ(Localization::CurrentLanguage(), c.language) << Device::LanguageName(c.device);
    EXPECT_EQ(prefs.GetString("Language"), c.language) << Device::LanguageName(c.device);
  }
}

TEST_F(LanguageSettingTest, TheStoredLanguageWinsOverTheDevice) {
  prefs.SetString("Language", "Japanese");
  Device::SetLanguage(DeviceLanguage::German);
  StartPark();
  EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
  EXPECT_EQ(Localization::Get("hello"), "こんにちは");
  EXPECT_EQ(prefs.GetString("Language"), "Japanese");
}

TEST_F(LanguageSettingTest, AStoredLanguageTheTableLacksKeepsTheCurrentOne) {
  LogCapture cap;
  prefs.SetString("Language", "Klingon");
  StartPark();
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(cap.Count(LogLevel::Error, "Klingon"), 1);
}

TEST_F(LanguageSettingTest, TheFirstCopyIsKeptALaterOneAppliesTheLanguageAndRemovesItself) {
  LanguageSetting* first = StartPark();
  EXPECT_EQ(LanguageSetting::instance(), first);
  EXPECT_TRUE(first->gameObject()->kept());

  // The player picks another language in the settings; the next park load applies it.
  GameDataManager::SetLanguage("French");
  World::Current().DestroySceneObjects();
  GameObject* copy = CreateObject("LanguageSetting");
  copy->AddComponent<LanguageSetting>();
  host.Step(2);
  EXPECT_EQ(LanguageSetting::instance(), first);
  EXPECT_EQ(World::Current().FindAll("LanguageSetting").size(), 1u);
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

}  // namespace
}  // namespace cretacea::test
