// Localized labels: plain keys, keys composed with "-" and with "#", and the label following a change of
// language or key.
#include "EngineTestBase.h"

#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Label.h"

namespace cretacea::test {
namespace {

class LocalizedTextTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Localization::SetTable(LocalizationTable::LoadText(
        "Key,English,German\nlevel,Level,Stufe\ncar,Car,Auto\npark,Park,Parkplatz\nseats,Seats,Sitze\n"));
  }
};

TEST_F(LocalizedTextTest, ComposedKeysFollowTheLabelRule) {
  struct Case {
    const char* key;
    const char* shown;
  };
  const Case cases[] = {
      {"level", "Level "},           // a plain key: its translation and a space
      {"car-park", "Car Park "},     // each piece translated, each followed by a space
      {"level#3", "Level 3"},        // the part before "#" translated, the rest as it stands
      {"level#3#max", "Level 3 max"},
      {"seats#car-park", "Seats car-park"},  // "#" wins over "-"
      {"unknown", " "},              // a missing key reads empty
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalizedText::Translate(c.key), c.shown) << c.key;
}

TEST_F(LocalizedTextTest, TheLabelShowsItsKeyAndFollowsKeyAndLanguageChanges) {
  GameObject* go = CreateObject("Title");
  auto* text = go->AddComponent<Label>();
  auto* label = go->AddComponent<LocalizedText>("car-park");
  EXPECT_EQ(text->text(), "Car Park ");
  label->SetKey("level#2");
  EXPECT_EQ(text->text(), "Level 2");
  Localization::SetLanguage("German");
  host.Step();
  EXPECT_EQ(text->text(), "Stufe 2");

  // An inactive label catches up when it is shown again.
  go->SetActive(false);
  Localization::SetLanguage("English");
  host.Step();
  EXPECT_EQ(text->text(), "Stufe 2");
  go->SetActive(true);
  EXPECT_EQ(text->text(), "Level 2");
}

TEST_F(LocalizedTextTest, ALabelWithoutATextWarnsOnce) {
  LogCapture cap;
  auto* label = CreateObject("Bare")->AddComponent<LocalizedText>("level");
  label->SetKey("car");
  host.Step();
  EXPECT_EQ(cap.Count(LogLevel::Warning, "no Label"), 1);
}

}  // namespace
}  // namespace cretacea::test
